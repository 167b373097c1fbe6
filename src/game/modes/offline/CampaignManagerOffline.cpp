/*
 * Runs the offline campaign: it builds missions, worlds and districts from a configuration table,
 * tracks the selection, starts missions and stores their results locally. Loaded offline data
 * triggers a build, which may be overtaken by a newer one while it waits for content checks. A
 * launch notes the mission's state beforehand; when the mission ends, the result is compared with
 * that note to tell what was opened and which stars are new, and the server's answer is published
 * from here. Rewards wait in a list until they are claimed.
 */
#include "game/modes/offline/CampaignManagerOffline.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/offline/OfflineEvents.h"
#include "game/modes/offline/OfflineManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"

namespace Kelvo {

KELVO_REGISTER(CampaignManagerOffline);

namespace {
// Logged by the two public lookups by id when no mission has been built yet.
constexpr const char* kNotCreated =
    "CampaignManagerOffline: Please wait for offline missions are created, returning null";
using Difficulty = CampaignMissionBase::Difficulty;
}  // namespace

void CampaignManagerOffline::Construct(
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
    Engine::Optional<Engine::Ref<Engine::Container>> container,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
    Engine::Optional<Engine::Ref<MissionManager>> missionManager,
    Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
    Engine::Optional<Engine::Ref<OfflineManager>> offlineManager,
    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    // Only persistence is required. The others may be null, and the code then goes on without
    // them: no table gives an empty campaign, no mission manager counts all content as present, no
    // energy manager charges nothing, and no reward parser leaves the reward list empty.
    m_Persistence = std::move(persistence);
    m_Container = std::move(container.value);
    m_Configurations = std::move(configurations.value);
    m_MissionManager = std::move(missionManager.value);
    m_EnergyManager = std::move(energyManager.value);
    m_OfflineManager = std::move(offlineManager.value);
    m_RewardParsing = std::move(rewardParsing.value);
}

Engine::Task<> CampaignManagerOffline::InitAsync() {
    // The data object has to exist before LoadRecord fills it and before a mission's end can write
    // to it.
    m_Data = Engine::New<MissionManagerData>(false);
    disposables().Add(
        eventAggregator().Subscribe<OfflineDataLoadedEvent>(this, &CampaignManagerOffline::OnOfflineDataLoaded));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &CampaignManagerOffline::OnMissionEnded));
    LoadRecord();
    co_await GameManager::InitAsync();
}

void CampaignManagerOffline::Dispose() {
    GameManager::Dispose();
    m_Missions.clear();
    m_Worlds.clear();
    m_Districts.clear();
}

// A record that fails to load is logged and replaced in memory by an empty one, so the campaign
// still opens, without progress. The stored copy is left as it is until the next save.
void CampaignManagerOffline::LoadRecord() {
    try {
        m_Data->Load(m_Persistence->Load<MissionManagerDataRaw>(kRecordKey));
    } catch (const std::exception& error) {
        Engine::Log::Error("CampaignManagerOffline: the stored offline progress does not read: {}", error.what());
        m_Data->Load(Engine::New<MissionManagerDataRaw>());
    }
}

void CampaignManagerOffline::SaveRecord() { m_Persistence->Save(kRecordKey, m_Data->raw()); }

void CampaignManagerOffline::OnOfflineDataLoaded(const Engine::Ref<OfflineDataLoadedEvent>& /*loaded*/) {
    CreateCampaign().Forget();
}

Engine::Task<> CampaignManagerOffline::CreateCampaign() {
    // Each build takes a number. If a second starts while the first is waiting, the counter goes
    // from 1 to 2, and the first finds on waking that its 1 is out of date.
    const int build = ++m_BuildNumber;
    m_Building = true;
    Engine::Ref<MissionsConfig> table;
    if (m_Configurations) table = m_Configurations->GetConfig<MissionsConfig>("MissionsConfigOffline");
    m_WorldLooks = WorldLooks::Load(kWorldLooksName);
    // Setup is handed a looks object even when none could be loaded.
    if (!m_WorldLooks) m_WorldLooks = Engine::New<WorldLooks>();
    std::vector<Engine::Ref<CampaignMissionOffline>> missions;
    if (table)
        for (const Engine::Ref<MissionsConfigRow>& row : table->rows) {
            if (!row) continue;
            // The container is preferred for creating missions; without one they are made
            // directly.
            auto mission =
                m_Container ? m_Container->Create<CampaignMissionOffline>() : Engine::New<CampaignMissionOffline>();
            mission->SetCampaignManager(Engine::Ref<CampaignManagerOffline>(this));
            mission->Setup(row, nullptr, m_WorldLooks);
            mission->Initialize();
            missions.push_back(mission);
        }
    // The member gets a copy of the list, and the loop below walks the local one. A newer build
    // can therefore replace m_Missions during a wait without upsetting this loop.
    m_Missions = missions;
    // Measured one after the other, as the content loader answers.
    for (const auto& mission : missions) {
        mission->isDownloaded =
            !m_MissionManager || co_await m_MissionManager->AreMissionDataDownloaded(mission.As<IMission>());
        // An overtaken build stops here without touching the worlds, the selection or m_Building,
        // which now belong to the newer build, and without announcing anything.
        if (build != m_BuildNumber) co_return;
    }
    // Order matters: reselecting looks up the new worlds and districts, and listeners to
    // CampaignCreated should find both the lists and the selection ready.
    CreateWorlds();
    ReselectAfterBuild();
    m_Building = false;
    Engine::Log::Info("CampaignManagerOffline loaded: worlds: {} districts {}", m_Worlds.size(), m_Districts.size());
    CampaignCreated.Raise();
}

void CampaignManagerOffline::CreateWorlds() {
    // The campaign ends at the first mission whose content is missing, whatever follows it.
    const auto missing = std::ranges::find_if(
        m_Missions, [](const Engine::Ref<CampaignMissionOffline>& mission) { return !mission->isDownloaded; });
    // With five missions and the third one missing, the first two are kept, even if the last two
    // are present. With none missing the search gives the end, so all are kept. m_Missions itself
    // keeps the full list.
    const std::vector<Engine::Ref<CampaignMissionOffline>> playable(m_Missions.begin(), missing);
    ArrangeWorlds(playable, m_Worlds, m_Districts, [](int32_t world, int32_t district) {
        return Engine::New<CampaignDistrictOffline>(world, district);
    });
    UpdateActualOfflineMissions();
}

// Walks the districts, so it must run after they are arranged. The loop doesn't stop at a match:
// the last unlocked, unfinished mission becomes the actual one. With mission 1 finished, 2 open
// and 3 locked, the actual one is 2 and the last is 3. When everything is finished there is no
// actual mission.
void CampaignManagerOffline::UpdateActualOfflineMissions() {
    // Among the missions the map can show: one left out as missing content has no district to draw.
    m_ActualOfflineMission = {};
    m_LastOfflineMission = {};
    for (const auto& district : m_Districts)
        for (const auto& mission : district->campaigns) {
            if (!mission->lockedNormal() && !mission->finishedNormal()) m_ActualOfflineMission = mission;
            m_LastOfflineMission = mission;
        }
}

void CampaignManagerOffline::ReselectAfterBuild() {
    // The held missions and districts belong to the last build; the same ids stand for them in this one.
    const auto reselect = [this](Engine::Ref<CampaignMissionOffline>& held) {
        if (held) held = FindOfflineMission(held->missionId());
        // A mission found by its id is still let go if its district was not built this time, since
        // there would be nothing to show it in.
        if (held && !GetDistrict(held->worldNumber(), held->districtNumber())) held = {};
    };
    reselect(m_PreviousOfflineMission);
    reselect(m_CurrentOfflineMission);
    if (m_CurrentOfflineMission) {
        m_CurrentWorld = GetWorld(m_CurrentOfflineMission->worldNumber());
        m_CurrentDistrict =
            GetDistrict(m_CurrentOfflineMission->worldNumber(), m_CurrentOfflineMission->districtNumber());
    } else {
        m_CurrentWorld = {};
        m_CurrentDistrict = {};
    }
    // These pending events describe a result from before the build and may hold its missions, so
    // they are dropped.
    m_MissionOpened = {};
    m_StarsEarned = {};
}

// Returns false for a null mission or when its assets can't be fetched. In the second case the
// mission is already the current one and stays so, but no energy has been spent and no loading
// event has gone out.
Engine::Task<bool> CampaignManagerOffline::LoadMission(Engine::Ref<CampaignMissionOffline> mission) {
    if (!mission) co_return false;
    m_CurrentOfflineMission = mission;
    if (m_MissionManager && !co_await m_MissionManager->PreDownloadMissionAssets(mission.As<IMission>()))
        co_return false;
    // The note must be taken before play starts, because RecordResult measures the outcome against
    // it.
    NoteLaunch(mission);
    auto loading = Engine::New<MissionLoadingStartedEvent>();
    loading->mission = mission.As<IMission>();
    eventAggregator().Publish(loading);
    if (m_EnergyManager) m_EnergyManager->SpendEnergy(mission->energyCost());
    if (m_MissionManager) m_MissionManager->StartMission(mission.As<IMission>());
    co_return true;
}

// Keeps whether the mission was finished and how many stars it had, and reopens claiming for the
// coming result.
void CampaignManagerOffline::NoteLaunch(const Engine::Ref<CampaignMissionOffline>& mission) {
    m_RewardsClaimed = false;
    m_FinishedBefore = mission->finishedNormal();
    m_StarsBefore = mission->normalStars();
}

// Leaves an existing selection alone. Otherwise it takes the actual mission, or the last one when
// all are finished, and raises no event; with an empty campaign nothing is selected.
void CampaignManagerOffline::SetDefaultOfflineMission() {
    if (m_CurrentOfflineMission) return;
    const auto mission = m_ActualOfflineMission ? m_ActualOfflineMission : m_LastOfflineMission;
    if (mission) SelectOfflineMission(mission, false);
}

void CampaignManagerOffline::SelectOfflineMission(Engine::Ref<CampaignMissionOffline> mission, bool fireEvents) {
    if (!mission) return;
    m_CurrentWorld = GetWorld(mission->worldNumber());
    // The old district is kept aside because the member is overwritten before the two are
    // compared. The first selection, with no old district, raises no change event.
    const auto oldDistrict = m_CurrentDistrict;
    m_CurrentDistrict = GetDistrict(mission->worldNumber(), mission->districtNumber());
    m_CurrentOfflineMission = mission;
    if (fireEvents && oldDistrict && oldDistrict != m_CurrentDistrict) DistrictChanged.Raise();
    Engine::Log::Info("CampaignManagerOffline Setting mission {} D: {} W: {}", mission->missionDebugName(),
                      m_CurrentDistrict ? std::to_string(m_CurrentDistrict->district) : std::string(),
                      m_CurrentWorld ? std::to_string(m_CurrentWorld->world) : std::string());
}

void CampaignManagerOffline::SelectDistrict(Engine::Ref<CampaignDistrictOffline> district, bool fireEvent) {
    if (!district) {
        Engine::Log::Error("CampaignManagerOffline Cannot set null district");
        return;
    }
    m_CurrentDistrict = district;
    // A district that is still to come offers no mission of its own to select, so the campaign's
    // last mission stands in.
    m_CurrentOfflineMission = district->isComingSoon() ? m_LastOfflineMission : district->firstCampaign();
    if (!m_CurrentWorld || m_CurrentWorld->world != district->world) m_CurrentWorld = GetWorld(district->world);
    // Unlike SelectOfflineMission, this raises the event even when the district was already the
    // current one.
    if (fireEvent) DistrictChanged.Raise();
}

Engine::Ref<CampaignDistrictOffline> CampaignManagerOffline::GetAroundDistrict(
    const Engine::Ref<CampaignDistrictOffline>& district, int aroundIndex) const {
    const auto found = std::ranges::find(m_Districts, district);
    if (found == m_Districts.end()) return nullptr;
    // Only the sign of aroundIndex counts: -3 moves one back, while 0 and 3 move one forward. The
    // index is signed, so stepping back from the first district gives -1 and is caught below. The
    // list covers all worlds, so a step can lead into another world.
    const auto index = (found - m_Districts.begin()) + (aroundIndex < 0 ? -1 : 1);
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(m_Districts.size())) return nullptr;
    return m_Districts[static_cast<size_t>(index)];
}

Engine::Ref<CampaignWorldOffline> CampaignManagerOffline::GetWorld(int32_t worldNumber) const {
    for (const auto& world : m_Worlds)
        if (world->world == worldNumber) return world;
    return nullptr;
}

Engine::Ref<CampaignDistrictOffline> CampaignManagerOffline::GetDistrict(int32_t worldNumber,
                                                                         int32_t districtNumber) const {
    for (const auto& district : m_Districts)
        if (district->world == worldNumber && district->district == districtNumber) return district;
    return nullptr;
}

// The quiet lookup: an unknown id or an empty list gives null without a log entry.
Engine::Ref<CampaignMissionOffline> CampaignManagerOffline::FindOfflineMission(int32_t missionId) const {
    for (const auto& mission : m_Missions)
        if (mission->missionId() == missionId) return mission;
    return nullptr;
}

Engine::Ref<CampaignMissionOffline> CampaignManagerOffline::GetOfflineMission(int32_t missionId) const {
    if (m_Missions.empty()) {
        Engine::Log::Error(kNotCreated);
        return nullptr;
    }
    return FindOfflineMission(missionId);
}

// Follows the order of the table across districts and worlds, and includes missions whose content
// is missing. An unknown id and the last mission both give null.
Engine::Ref<CampaignMissionOffline> CampaignManagerOffline::GetNextOfflineMission(int32_t missionId) const {
    if (m_Missions.empty()) {
        Engine::Log::Error(kNotCreated);
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        m_Missions, [missionId](const Engine::Ref<CampaignMissionOffline>& m) { return m->missionId() == missionId; });
    if (found == m_Missions.end() || found + 1 == m_Missions.end()) return nullptr;
    return *(found + 1);
}

// Steps by one within a world, crossing into the next or previous district when the current list
// runs out. In a district of five, a step of 1 from index 4 gives 5, which is out of range, so the
// first mission of the district numbered one higher is returned. The world number stays the same,
// so the search ends with null at the world's edge or at a gap in the district numbers.
Engine::Ref<CampaignMissionOffline> CampaignManagerOffline::NeighbourInWorld(
    const Engine::Ref<CampaignMissionOffline>& mission, int step) const {
    if (!mission) return nullptr;
    const auto district = GetDistrict(mission->worldNumber(), mission->districtNumber());
    if (!district) return nullptr;
    const auto& list = district->campaigns;
    const auto found = std::ranges::find_if(list, [&mission](const Engine::Ref<CampaignMissionOffline>& m) {
        return m->displayNumber() == mission->displayNumber();
    });
    if (found == list.end()) return nullptr;
    const auto index = (found - list.begin()) + step;
    if (index >= 0 && index < static_cast<std::ptrdiff_t>(list.size())) return list[static_cast<size_t>(index)];
    const auto neighbour = GetDistrict(mission->worldNumber(), mission->districtNumber() + step);
    if (!neighbour || neighbour->campaigns.empty()) return nullptr;
    // Going back enters the neighbouring district at its end, going forward at its start.
    return step < 0 ? neighbour->lastCampaign() : neighbour->firstCampaign();
}

Engine::Ref<CampaignMissionOffline> CampaignManagerOffline::GetPreviousOfflineMissionInCurrentWorld(
    const Engine::Ref<CampaignMissionOffline>& mission) const {
    return NeighbourInWorld(mission, -1);
}

Engine::Ref<CampaignMissionOffline> CampaignManagerOffline::GetNextOfflineMissionInCurrentWorld(
    const Engine::Ref<CampaignMissionOffline>& mission) const {
    return NeighbourInWorld(mission, 1);
}

bool CampaignManagerOffline::IsActualOfflineMission(int32_t missionId) const {
    // When there is no actual mission, -1 is compared in its place, so ordinary ids don't match.
    return missionId == (m_ActualOfflineMission ? m_ActualOfflineMission->missionId() : -1);
}

void CampaignManagerOffline::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    const auto mission = ended->mission.As<CampaignMissionOffline>();
    // Missions of other modes fail the cast and are left alone.
    if (!mission) return;
    RecordResult(mission, ended->playerWon,
                 MissionChallengeParsing::ConvertChallengesToServerData(mission->missionChallenges()));
    // Published after the result is recorded, so the progress, rewards and pending events are
    // already up to date when the answer goes out. It carries the finished state from before the
    // launch.
    eventAggregator().Publish(MissionEndedOnServerEvent::Of(mission.As<IMission>(), m_FinishedBefore, true));
}

// Updates everything that depends on a result. A loss saves nothing and leaves the reward list
// empty, yet the actual mission, the pending events and the district are still refreshed.
void CampaignManagerOffline::RecordResult(const Engine::Ref<CampaignMissionOffline>& mission, bool won,
                                          const std::vector<int32_t>& flags) {
    m_LastRewards.clear();
    if (won) {
        m_Data->SetChallenges(mission->missionId(), flags, Difficulty::Normal);
        SaveRecord();
        // Duplicates go into the list, and claiming later works on those rather than on the
        // mission's own rewards. A repeated win fills the list again.
        for (const auto& reward : mission->rewards())
            if (reward && m_RewardParsing) m_LastRewards.push_back(m_RewardParsing->CreateNewDuplicate(*reward));
    }
    m_LastWon = won;
    m_RewardsClaimed = false;
    UpdateActualOfflineMissions();
    m_MissionOpened = {};
    // Only a first win opens something; winning a finished mission again leaves this empty.
    if (won && !m_FinishedBefore) {
        m_MissionOpened = Engine::New<NewOfflineMissionOpenedEvent>();
        m_MissionOpened->finishedMission = mission;
        // If the campaign was rebuilt during play, the id now belongs to another object and no
        // next mission is named. The same holds after the campaign's last mission.
        m_MissionOpened->newOpenedMission =
            FindOfflineMission(mission->missionId()) == mission ? GetNextOfflineMission(mission->missionId()) : nullptr;
    }
    m_StarsEarned = {};
    // Going from 1 star to 3 records both numbers; an equal or lower count records nothing.
    if (mission->normalStars() > m_StarsBefore) {
        m_StarsEarned = Engine::New<NewStarsEarnedEvent>();
        m_StarsEarned->beforeMissionStars = m_StarsBefore;
        m_StarsEarned->afterMissionStars = mission->normalStars();
        m_StarsEarned->missionId = mission->missionId();
    }
    if (const auto district = GetDistrict(mission->worldNumber(), mission->districtNumber()))
        district->UpdateDistrict();
}

void CampaignManagerOffline::ClaimLastOfflineMissionRewardsLocal() {
    if (m_RewardsClaimed) return;
    // Set before the loop, so a second call does nothing until another launch or result clears it.
    m_RewardsClaimed = true;
    int32_t bucks = 0;
    for (const auto& reward : m_LastRewards) {
        if (!reward || reward->claimed()) continue;
        reward->ClaimRewardLocally();
        // All unclaimed rewards are claimed, but only soft currency is summed: soft rewards of 50
        // and 30 beside an item add 80 in a single call.
        if (reward->type() == RewardType::Soft) bucks += reward->amount();
    }
    if (m_OfflineManager) m_OfflineManager->AddOfflineSoftCurrency(bucks);
}

// Drops the pending events once they have been shown, so the same result isn't presented again.
void CampaignManagerOffline::OfflineModeScreenAnimationsFinished() {
    m_MissionOpened = {};
    m_StarsEarned = {};
}

// Erases the offline progress: an empty record overwrites the stored one and is then read back.
// The actual mission and the districts are worked out again before listeners hear of it. The
// selection is cleared, so SetDefaultOfflineMission can choose afresh.
void CampaignManagerOffline::Reload() {
    m_CurrentOfflineMission = {};
    m_Persistence->Save(kRecordKey, *Engine::New<MissionManagerDataRaw>());
    LoadRecord();
    UpdateActualOfflineMissions();
    for (const auto& district : m_Districts) district->UpdateDistrict();
    MissionReloaded.Raise();
}

}  // namespace Kelvo
