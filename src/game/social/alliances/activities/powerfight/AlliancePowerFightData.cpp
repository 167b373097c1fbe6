/*
 * Keeps the player's side of the power fight in step with two inputs: the definition, which gives
 * the end time, theme and power groups, and the player's record, which gives the pool, submissions
 * and result. The definition has to arrive first, because the days are counted back from its end
 * time and OnLoaded gives up without it. OnLoaded then fixes the current day and builds the
 * entries that the questions about missed and finished submissions read. Changes by the player are
 * written to the local record first and then handed to the server module, if there is one.
 */
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightSubmission.h"
#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"
#include "game/social/alliances/activities/powerfight/SetPowerFightResultShown.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/events/EventCommands.h"
#include "game/start/server/data/DataActions.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AlliancePowerFightData);
KELVO_REGISTER(SetPowerFightResultShown);

namespace {

constexpr int64_t kNoon = 12 * 60 * 60;

/// By day; of two entries of one day the earlier comes first.
void SortByDay(std::vector<Engine::Ref<AlliancePowerFightSubmission>>& entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::pair(a->powerFightDay(), a->timeStamp()) < std::pair(b->powerFightDay(), b->timeStamp());
    });
}

}  // namespace

void AlliancePowerFightData::Construct(Engine::Ref<PlayerManager> playerManager,
                                       Engine::Optional<Engine::Ref<AllianceManager>> allianceManager,
                                       Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                       Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_PlayerManager = std::move(playerManager);
    m_AllianceManager = std::move(allianceManager.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_ServerModule = std::move(serverModule.value);
    m_HeroManager = std::move(heroManager.value);
}

// Empty functions detach the boards, after which a group can't tell the rank of a placed alliance.
// The groups are built anew here, so a group fetched earlier is no longer the one in m_Groups.
void AlliancePowerFightData::UseBoards(BoardCount count, GroupChanged changed) {
    m_BoardCount = std::move(count);
    m_GroupChanged = std::move(changed);
    BuildGroups();
}

// A null definition leaves the one before in force. The current day, its end and the entries stay
// as they are until the next load, when OnLoaded counts them from the new times.
void AlliancePowerFightData::LoadDefinition(const Engine::Ref<AlliancePowerFightDefinitionDataRaw>& definition) {
    if (!definition) return;
    m_Definition = definition;
    m_Element = ConfigParsing::GetDamageType(definition->elementId, false);
    m_Faction = ConfigParsing::GetFaction(definition->factionId, false);
    if (m_AllianceManager && m_AllianceManager->data()) m_AllianceManager->data()->SetPowerFightStart(startTime());
    BuildGroups();
}

void AlliancePowerFightData::BuildGroups() {
    m_Groups.clear();
    if (!m_Definition) return;
    const auto& thresholds = m_Definition->groupSettings;
    if (thresholds.empty()) return;
    // Through a plain pointer: the cache that counts the boards may go with the menu, the groups stay.
    auto count = [this](int32_t group) { return m_BoardCount ? m_BoardCount(group) : std::nullopt; };
    // N thresholds split the power range into N + 1 groups, hence the <= here. With thresholds 100
    // and 200, group 0 runs from 0 to 100, group 1 from 100 to 200, and group 2 from 200 with -1
    // for no upper bound.
    for (size_t i = 0; i <= thresholds.size(); ++i) {
        const auto group = static_cast<int32_t>(i);
        // A group's number is also its index in m_Groups, so a gap can't be skipped: building
        // stops at the first group without ranks and keeps those before it.
        const auto rows = m_Definition->rankDefinitions.find(group);
        if (rows == m_Definition->rankDefinitions.end()) {
            Engine::Log::Error("PowerFight - group {} has no ranks", group);
            return;
        }
        const int32_t start = i == 0 ? 0 : thresholds[i - 1];
        const int32_t end = i < thresholds.size() ? thresholds[i] : -1;
        m_Groups.push_back(Engine::New<AlliancePowerFightGroup>(
            group, start, end, PowerFightRank::Build(rows->second, m_RewardParsing.get(), m_Looks), count));
    }
}

int32_t AlliancePowerFightData::currentGroupNumber() const {
    const auto& data = m_AllianceManager ? m_AllianceManager->data() : nullptr;
    return data && data->alliance() ? data->alliance()->powerFightGroup() : 0;
}

Engine::Ref<AlliancePowerFightGroup> AlliancePowerFightData::GetGroup(int32_t groupNumber) const {
    // Has to precede the clamp: without groups maxGroup is -1, and std::clamp requires a lower
    // bound no greater than the upper one.
    if (m_Groups.empty()) {
        Engine::Log::Error("PowerFight - Groups are not created");
        return {};
    }
    // With three groups, number 5 becomes 2 and -1 becomes 0.
    const int32_t taken = std::clamp(groupNumber, 0, maxGroup());
    if (taken != groupNumber)
        Engine::Log::Warning("PowerFight - Group {} does not exists. Taking {} group", groupNumber, taken);
    return m_Groups[static_cast<size_t>(taken)];
}

int64_t AlliancePowerFightData::now() const {
    const auto& clock = m_ServerTime ? m_ServerTime : m_PlayerManager->serverTime();
    return static_cast<int64_t>(std::trunc(clock->currentTimeStamp()));
}

int64_t AlliancePowerFightData::endTime() const { return m_Definition ? m_Definition->endTimestamp : 0; }

// Derived from the end: an end of 1000000 gives 1000000 - 604800 = 395200. Without a definition
// the end is 0 and the start negative.
int64_t AlliancePowerFightData::startTime() const { return endTime() - POWER_FIGHT_DAYS * kDay; }

// Negative once the fight is over; the clamp keeps a far-off difference from wrapping in the
// narrowing cast.
int32_t AlliancePowerFightData::secondsTillPowerFightEnd() const {
    return static_cast<int32_t>(std::clamp<int64_t>(endTime() - now(), INT32_MIN, INT32_MAX));
}

int32_t AlliancePowerFightData::secondsTillDayEnd() const {
    return static_cast<int32_t>(std::clamp<int64_t>(m_DayEnd - now(), INT32_MIN, INT32_MAX));
}

// Days count from 1 and change at 24-hour steps from the start, not at midnight. 90000 seconds in
// gives 90000 / 86400 = 1, plus 1, so day 2. A time before the start counts as day 1. A time past
// the end runs on to day 8 and beyond, up to 1001, which also bounds the array BuildSubmissions
// sizes by the day.
int32_t AlliancePowerFightData::CalculatePowerFightDay(int64_t timeStamp) const {
    const int64_t since = timeStamp - startTime();
    if (since <= 0) return 1;
    return static_cast<int32_t>(std::min<int64_t>(since / kDay, 1000) + 1);
}

void AlliancePowerFightData::OnLoaded() {
    if (!m_Definition) {
        Engine::Log::Error("PowerFight - the player's record came before the fight's definition");
        return;
    }
    // Set before BuildSubmissions, which reads it to build each entry and to place today's
    // placeholder.
    m_CurrentDay = CalculatePowerFightDay(now());
    BuildSubmissions();
    // The first second after the current day: on day 3, the start plus 259200. It stays fixed
    // until the next load, which is how shouldGetNewData notices that the day has run out.
    m_DayEnd = startTime() + m_CurrentDay * kDay;
    if (const auto& result = raw().result) {
        PowerFightResultData::Context context;
        context.parsing = m_RewardParsing.get();
        context.looks = m_Looks;
        const auto& data = m_AllianceManager ? m_AllianceManager->data() : nullptr;
        if (data) context.alliance = data->alliance();
        context.heroes = m_HeroManager;
        if (m_AllianceManager) context.playerId = m_AllianceManager->playerId();
        context.now = now();
        m_ResultData = Engine::New<PowerFightResultData>(*result, context);
    }
    // Raised last, so that listeners find the day, the entries and the result ready.
    LoadedData.Raise(hasResult());
}

void AlliancePowerFightData::BuildSubmissions() {
    m_Submissions.clear();
    // The index is the day number, with slot 0 unused. After the seventh day the array grows with
    // the current day, so that today's slot exists as well.
    std::vector<bool> present(static_cast<size_t>(std::max(m_CurrentDay, POWER_FIGHT_DAYS)) + 1, false);
    for (const auto& entry : raw().submittedPoints) {
        if (!entry) continue;
        const int32_t day = CalculatePowerFightDay(entry->timeStamp);
        m_Submissions.push_back(Engine::New<AlliancePowerFightSubmission>(entry, day, m_CurrentDay));
        if (static_cast<size_t>(day) < present.size()) present[static_cast<size_t>(day)] = true;
    }
    const auto placeholder = [&](int32_t day, int32_t points, int64_t time) {
        auto entry = Engine::New<AlliancePowerFightDataRaw::SubmittedPoints>();
        entry->points = points;
        entry->timeStamp = time;
        m_Submissions.push_back(Engine::New<AlliancePowerFightSubmission>(entry, day, m_CurrentDay));
        present[static_cast<size_t>(day)] = true;
    };
    // Today goes first: its placeholder carries -1 and the present time, and marking the slot
    // stops the loop below from adding a second entry for the day.
    if (!present[static_cast<size_t>(m_CurrentDay)]) placeholder(m_CurrentDay, -1, now());
    // Days without an entry, future ones included, get 0 points at their midpoint: for day 3, the
    // start plus 172800 + 43200.
    for (int32_t day = 1; day <= POWER_FIGHT_DAYS; ++day)
        if (!present[static_cast<size_t>(day)]) placeholder(day, 0, startTime() + (day - 1) * kDay + kNoon);
    SortByDay(m_Submissions);
}

Engine::Ref<AlliancePowerFightSubmission> AlliancePowerFightData::EntryOf(int32_t day) const {
    for (const auto& entry : m_Submissions)
        if (entry->powerFightDay() == day) return entry;
    return {};
}

bool AlliancePowerFightData::hasSubmittedToday() const {
    const auto today = EntryOf(m_CurrentDay);
    return today && today->currentState() == AlliancePowerFightSubmission::State::Submitted;
}

int32_t AlliancePowerFightData::totalSubmissions() const {
    int32_t total = 0;
    for (const auto& entry : m_Submissions) total += entry->points();
    return total;
}

int32_t AlliancePowerFightData::GetMissedSubmissions() const {
    if (hasSubmittedToday()) return 0;
    const auto& data = m_AllianceManager ? m_AllianceManager->data() : nullptr;
    const int64_t joined = data ? data->joinedTimestamp() : 0;
    int32_t missed = 0;
    // Walks back from yesterday to the first day that was submitted or whose entry is older than
    // the joining. On day 5, with a submission on day 2 and an early joining, days 4 and 3 count,
    // giving 2. A placeholder carries its day's midpoint, so joining ten hours into day 3 leaves
    // that day counted, while joining fifteen hours in does not.
    for (int32_t day = m_CurrentDay - 1; day >= 1; --day) {
        const auto entry = EntryOf(day);
        if (!entry || entry->currentState() == AlliancePowerFightSubmission::State::Submitted ||
            entry->timeStamp() < joined)
            break;
        ++missed;
    }
    return missed;
}

bool AlliancePowerFightData::showMissedSubmit() const {
    const auto& data = m_AllianceManager ? m_AllianceManager->data() : nullptr;
    if (raw().missedSubmissionShown || !data) return false;
    // m_DayEnd - kDay is the start of the current day, so a player who joined today gets no
    // notice.
    return data->joinedTimestamp() < m_DayEnd - kDay && GetMissedSubmissions() > 0;
}

bool AlliancePowerFightData::shouldGetNewData() const {
    return m_AllianceManager && m_AllianceManager->isInAlliance() && m_Definition && secondsTillDayEnd() < 1;
}

void AlliancePowerFightData::AddPointsToPool(int32_t points) {
    rawData().pool += points;
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<AddPointsToPowerFightPoolCommand>(points));
}

bool AlliancePowerFightData::Submit() {
    if (!canSubmitToday() || !m_AllianceManager || !m_AllianceManager->isInAlliance()) return false;
    // Read before the pool is emptied below, as the alliance, the record and the request all need
    // this figure.
    const int32_t points = poolToSubmit();
    m_AllianceManager->data()->SubmitPowerFightPoints(points);
    auto entry = Engine::New<AlliancePowerFightDataRaw::SubmittedPoints>();
    entry->points = points;
    entry->timeStamp = now();
    rawData().submittedPoints.push_back(entry);
    // Today's placeholder has to go before the real entry comes in: EntryOf returns the first
    // match for a day, and totalSubmissions would still add the placeholder's -1.
    std::erase_if(m_Submissions, [this](const auto& each) { return each->powerFightDay() == m_CurrentDay; });
    m_Submissions.push_back(Engine::New<AlliancePowerFightSubmission>(entry, m_CurrentDay, m_CurrentDay));
    SortByDay(m_Submissions);
    rawData().pool = 0;
    if (m_ServerModule)
        m_ServerModule
            ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(
                Engine::New<SubmitPowerFightAction>(m_RewardParsing, points)))
            .Forget();
    // Told last, when the alliance's points, the record and the pool have been updated.
    if (m_GroupChanged) m_GroupChanged(currentGroupNumber());
    return true;
}

void AlliancePowerFightData::ProcessResult(bool) {
    // A copy of the reference, not an alias of the field, so that the command still has the result
    // after the field is cleared. A second call finds none and sends nothing.
    const auto result = raw().result;
    if (!result) return;
    rawData().result = nullptr;
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<SetPowerFightResultShown>(result));
}

void AlliancePowerFightData::SetShown() {
    rawData().missedSubmissionShown = true;
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<SetMissedSubmissionShown>());
}

void AlliancePowerFightData::SetResultsShown() { rawData().result = nullptr; }

bool AlliancePowerFightData::HasReward(const GameReward& reward) const {
    // Testing for groups first avoids the error GetGroup logs when there are none.
    const auto group = m_Groups.empty() ? nullptr : currentGroup();
    if (!group) return false;
    for (const auto& rank : group->ranks())
        for (const auto& each : rank->rewards())
            if (each && each->IsSameType(reward)) return true;
    return false;
}

void AlliancePowerFightData::Clear() { Load(Engine::New<AlliancePowerFightDataRaw>()); }

}  // namespace Kelvo::Alliances
