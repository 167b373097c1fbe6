/*
 * Runs a calendar in which each day's reward is picked from a few rolled ones. The raw record is
 * the source, and loading derives from it what is shown: rolled and claimed rewards in game form,
 * the list of days, and which roll was claimed. Reward pools come from the config table instead.
 * StartRun, ClaimLocally and UpdateLastRewards change the raw record first and then rebuild what
 * depends on it, so a new change should keep that order.
 */
#include "game/model/data/store/MysteriousCalendarData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/promotions/MysteriousCalendarConstants.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::MysteriousCalendar {

namespace {

// How many placeholders stand in while the record holds no roll; a stored roll brings its own
// count.
constexpr int32_t kSlots = 3;

// The match is exact, and any other name counts as common, so an unknown entry keeps its day in
// the sequence instead of shifting the later ones.
CalendarRarity RarityNamed(const std::string& name) {
    if (name == "epic") return CalendarRarity::Epic;
    if (name == "rare") return CalendarRarity::Rare;
    return CalendarRarity::Common;
}

}  // namespace

void MysteriousCalendarData::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                       Engine::Ref<PlayerManager> playerManager,
                                       Engine::Ref<GameRewardParsing> gameRewardParsing,
                                       Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_ConfigurationsModule = std::move(configurationsModule);
    m_PlayerManager = std::move(playerManager);
    m_GameRewardParsing = std::move(gameRewardParsing);
    m_TutorialManager = std::move(tutorialManager.value);
}

void MysteriousCalendarData::Initialize() {
    if (!m_TutorialManager) return;
    m_TutorialManager->TutorialEnded.Add(this, &MysteriousCalendarData::StartRun);
    // Set only when the manager exists, which is what lets Dispose use the pointer without a
    // check. Dispose also resets it, so a second call does not unsubscribe again.
    m_Subscribed = true;
}

void MysteriousCalendarData::Dispose() {
    DataAccessObject::Dispose();
    if (std::exchange(m_Subscribed, false)) m_TutorialManager->TutorialEnded.RemoveAll(this);
}

int32_t MysteriousCalendarData::maxReRolls() const {
    const auto row = m_Config ? m_Config->GetRow(MysteriousCalendarConstants::Ids::rollLimitation) : nullptr;
    // The table holds a float: 3.9 allows 3 rolls. A missing config or row allows none.
    return row ? static_cast<int32_t>(std::trunc(row->floatValue())) : 0;
}

int32_t MysteriousCalendarData::timeTillNext() const {
    if (canClaim()) return 0;
    const auto& clock = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return clock ? clock->timeTillMidnight() : 0;
}

CalendarRarity MysteriousCalendarData::RarityOfDay(int32_t day) const {
    const auto& days = raw().rarityDays;
    // A sequence shorter than the run deals common rewards on the days it leaves out.
    if (day < 0 || day >= static_cast<int32_t>(days.size())) return CalendarRarity::Common;
    // The record's number is clamped before the cast, so that it stays within the range 0 to 2: 7
    // becomes 2 and -1 becomes 0.
    return static_cast<CalendarRarity>(std::clamp(days[static_cast<size_t>(day)], 0, 2));
}

CalendarRarity MysteriousCalendarData::todaysRarity() const {
    return isActive() ? RarityOfDay(currentDayIndex()) : CalendarRarity::Common;
}

// The order matters. Padding comes before the claimed rewards are converted, the config before the
// pools that read it, and the claimed rewards before the days that show them.
void MysteriousCalendarData::OnLoaded() {
    DataAccessObject::OnLoaded();
    PadMissedDays();
    m_Config = m_ConfigurationsModule
                   ? m_ConfigurationsModule->GetConfig<MysteriousCalendarConstants>("MysteriousCalendarConstants")
                   : nullptr;
    BuildPools();
    BuildLastRolledRewards();
    BuildClaimedRewards();
    BuildDays();
    RecoverClaimedIndex();
}

// A claim's position in the list is its day, so missed days are filled with null. With day index 4
// and two claims stored, positions 2 and 3 become null and the next claim lands at 4. A list that
// is already long enough is left alone.
void MysteriousCalendarData::PadMissedDays() {
    auto& claimed = rawData().claimedRewards;
    while (static_cast<int32_t>(claimed.size()) < currentDayIndex()) claimed.push_back(nullptr);
}

// A missing row, empty text or unreadable text ends in an empty pool; the error is logged and the
// other pools are still built.
std::vector<Engine::Ref<CalendarReward>> MysteriousCalendarData::Pool(const char* rowId, CalendarRarity rarity) const {
    std::vector<Engine::Ref<CalendarReward>> pool;
    const auto row = m_Config ? m_Config->GetRow(rowId) : nullptr;
    if (!row || row->jsonValue().empty()) return pool;
    try {
        const auto records = Engine::JsonSerializer::FromText<GameRewardParsing::Records>(row->jsonValue());
        for (const auto& reward : m_GameRewardParsing->ConvertToGameRewards(&records, nullptr, false))
            pool.push_back(Engine::New<CalendarReward>(reward, rarity));
    } catch (const std::exception& error) {
        Engine::Log::Error("MysteriousCalendar the pool {} cannot be read: {}", rowId, error.what());
    }
    return pool;
}

void MysteriousCalendarData::BuildPools() {
    m_CommonRewards = Pool("commonRewards", CalendarRarity::Common);
    m_RareRewards = Pool("rareRewards", CalendarRarity::Rare);
    m_EpicRewards = Pool("epicRewards", CalendarRarity::Epic);
    // Filled last, since it takes the contents of the three pools just built, from the rarest
    // down.
    m_InfoRewards = {m_EpicRewards, m_RareRewards, m_CommonRewards};
}

// Null stays null, which BuildClaimedRewards relies on to keep a missed day in its place. An entry
// without a reward still keeps its rarity.
Engine::Ref<CalendarReward> MysteriousCalendarData::ToGameForm(
    const Engine::Ref<CalendarDatabaseReward>& reward) const {
    if (!reward) return nullptr;
    auto gameReward = reward->reward ? m_GameRewardParsing->ConvertToGameReward(reward->reward) : nullptr;
    return Engine::New<CalendarReward>(gameReward, reward->rarity);
}

void MysteriousCalendarData::BuildLastRolledRewards() {
    m_LastRolledRewards.clear();
    for (const auto& reward : raw().lastRolledRewards)
        if (auto converted = ToGameForm(reward)) m_LastRolledRewards.push_back(converted);
    if (!m_LastRolledRewards.empty()) return;
    // Before today's roll each slot shows the day's rarity with no reward yet.
    for (int32_t slot = 0; slot < kSlots; ++slot)
        m_LastRolledRewards.push_back(Engine::New<CalendarReward>(nullptr, todaysRarity()));
}

void MysteriousCalendarData::BuildClaimedRewards() {
    m_ClaimedRewards.clear();
    // Unlike the rolled rewards, nulls are kept here: BuildDays reads the position as the day.
    for (const auto& reward : raw().claimedRewards) m_ClaimedRewards.push_back(ToGameForm(reward));
}

// A claimed day shows its reward with that reward's own rarity; a missed or coming day has no
// reward and takes its rarity from the sequence. While no run is active every day is common.
// Positions count from 0 and the days shown from 1.
void MysteriousCalendarData::BuildDays() {
    m_AllDays.clear();
    for (int32_t day = 0; day < NUMBER_OF_DAYS; ++day) {
        const auto claimed =
            day < static_cast<int32_t>(m_ClaimedRewards.size()) ? m_ClaimedRewards[static_cast<size_t>(day)] : nullptr;
        const auto reward = claimed ? claimed->gameReward : nullptr;
        CalendarRarity rarity = CalendarRarity::Common;
        if (isActive()) rarity = claimed ? claimed->rarity : RarityOfDay(day);
        m_AllDays.push_back(Engine::New<MysteriousCalendarDay>(day + 1, reward, rarity));
    }
}

// The index of the claimed roll is found by comparing rarity, type and amount. If a rare 50 was
// claimed and the rolls are common 50, rare 20 and rare 50 of that type, the index is 2. Of two
// equal rolls the first is taken, and with no match the index is 0.
void MysteriousCalendarData::RecoverClaimedIndex() {
    // The last entry is the latest claim; a null there is a missed day and gives nothing to
    // compare.
    if (!isDayClaimed() || raw().claimedRewards.empty() || !raw().claimedRewards.back()) return;
    const auto& claimed = *raw().claimedRewards.back();
    const auto& rolled = raw().lastRolledRewards;
    m_ClaimedIndex = 0;
    for (size_t i = 0; i < rolled.size(); ++i) {
        const auto& candidate = rolled[i];
        if (!candidate || !candidate->reward || !claimed.reward || candidate->rarity != claimed.rarity) continue;
        if (candidate->reward->IsTheSameType(*claimed.reward) && candidate->reward->amount == claimed.reward->amount) {
            m_ClaimedIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

void MysteriousCalendarData::StartRun() {
    // The tutorials' end may be told again: a running calendar keeps its run.
    if (isActive()) return;
    rawData().dayIndex = 0;
    rawData().rarityDays.clear();
    // Fetched here too, because the sequence is read before the Load below.
    m_Config = m_ConfigurationsModule
                   ? m_ConfigurationsModule->GetConfig<MysteriousCalendarConstants>("MysteriousCalendarConstants")
                   : nullptr;
    const auto row = m_Config ? m_Config->GetRow(MysteriousCalendarConstants::Ids::raritySequence) : nullptr;
    // The text is parsed in full before the first rarity is added. An unreadable one therefore
    // leaves the sequence empty, and the run still starts, with RarityOfDay answering common for
    // each day.
    try {
        if (row && !row->jsonValue().empty())
            for (const auto& name : Engine::JsonSerializer::FromText<std::vector<std::string>>(row->jsonValue()))
                rawData().rarityDays.push_back(static_cast<int32_t>(RarityNamed(name)));
    } catch (const std::exception& error) {
        Engine::Log::Error("MysteriousCalendar the rarity sequence cannot be read: {}", error.what());
    }
    // The new day index and sequence affect the slots as well as the days, so the whole record is
    // loaded again instead of calling a single builder.
    Load(m_RawData);
}

// An index outside the roll is logged and changes nothing. Otherwise the padding must come before
// the push: with day index 3 and one stored claim, positions 1 and 2 become null and this claim
// takes position 3.
void MysteriousCalendarData::ClaimLocally(int32_t index) {
    const auto& rolled = raw().lastRolledRewards;
    if (index < 0 || index >= static_cast<int32_t>(rolled.size())) {
        Engine::Log::Error("MysteriousCalendar no rolled reward {} to claim", index);
        return;
    }
    m_ClaimedIndex = index;
    rawData().isDayClaimed = true;
    PadMissedDays();
    rawData().claimedRewards.push_back(rolled[static_cast<size_t>(index)]);
    BuildClaimedRewards();
    BuildDays();
}

// Only the slots depend on the roll, so only they are rebuilt; an empty list brings the
// placeholders back.
void MysteriousCalendarData::UpdateLastRewards(std::vector<Engine::Ref<CalendarDatabaseReward>> rewards) {
    rawData().lastRolledRewards = std::move(rewards);
    BuildLastRolledRewards();
}

// The window starts at today and slides back near the end of the run, so that it stays full. In a
// run of 7 days, a count of 3 at day index 5 starts at min(5, 7 - 3) = 4 and shows days 5 to 7.
std::vector<Engine::Ref<MysteriousCalendarDay>> MysteriousCalendarData::GetActualRewardsToShow(int32_t count) const {
    count = std::clamp(count, 0, NUMBER_OF_DAYS);
    const int32_t start = std::min(std::max(currentDayIndex(), 0), NUMBER_OF_DAYS - count);
    const int32_t end = std::min(start + count, NUMBER_OF_DAYS);
    std::vector<Engine::Ref<MysteriousCalendarDay>> days;
    // The second bound covers a call made before the days are built, which returns an empty list.
    for (int32_t day = start; day < end && day < static_cast<int32_t>(m_AllDays.size()); ++day)
        days.push_back(m_AllDays[static_cast<size_t>(day)]);
    return days;
}

}  // namespace Kelvo::MysteriousCalendar
