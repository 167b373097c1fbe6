/*
 * Maps each side mode to the campaign mission that opens it, using rows of a config table. Locks
 * are computed on demand from that table and the campaign's missions, so no lock state is held
 * here. A finished mission arrives as an event, is compared with every lock mission and becomes
 * stored unlocks plus a ModeUnlocked announcement. The sorted unlock order is the one derived
 * cache, rebuilt when the campaign reports its missions created. InitAsync creates the stored
 * record and reads the table before it subscribes, because the handlers depend on both.
 */
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

#include <algorithm>

#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/menu/chrome/unlocks/GameModePresets.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Kelvo {

KELVO_REGISTER(GameModesUnlockManager);

namespace {

using GameMode = GameModesGui::GameMode;
using Ids = GameModesUnlockConfig::Ids;

// The modes a finished mission can open, in the order they are recorded when one mission opens several.
constexpr GameMode kUnlockedOnFinish[] = {GameMode::HardMode, GameMode::DailyOp,    GameMode::Raid,
                                          GameMode::DarkZone, GameMode::Event,      GameMode::Arena,
                                          GameMode::Alliance, GameMode::Multiplayer};
// The modes whose mission the map labels, in the order the labels are looked for.
constexpr GameMode kLabelledOnMap[] = {GameMode::DailyOp, GameMode::Raid,  GameMode::DarkZone, GameMode::HardMode,
                                       GameMode::Event,   GameMode::Arena, GameMode::Alliance, GameMode::Multiplayer};
// The modes of the unlock order, before sorting.
constexpr GameMode kOrdered[] = {GameMode::Arena, GameMode::DailyOp,     GameMode::DarkZone,
                                 GameMode::Event, GameMode::Multiplayer, GameMode::Raid};

}  // namespace

void GameModesUnlockManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                       Engine::Ref<CampaignManager> campaignManager,
                                       Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule) {
    // Any of the three may be null; the code below tests each one before calling into it.
    m_ConfigurationsModule = std::move(configurationsModule);
    m_CampaignManager = std::move(campaignManager);
    m_PersistenceModule = std::move(persistenceModule);
}

Engine::Task<> GameModesUnlockManager::InitAsync() {
    // The record has to exist before the subscriptions below, since UnlockModesOf writes to it
    // without a check.
    m_Data = Engine::New<GameModesUnlockData>();
    m_Data->Construct(m_PersistenceModule);
    if (m_PersistenceModule) m_Data->Load(m_PersistenceModule->Load<GameModesUnlockDataRaw>());
    // Must precede BuildUnlockOrder: without the table no lock mission resolves and the order
    // would come out empty.
    ReadTable();
    // Server data can bring a new table, so the reference is fetched again; the next lock query
    // then uses the new rows.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { ReadTable(); }));
    disposables().Add(eventAggregator().Subscribe<NewCampaignMissionOpenedEvent>(
        this, &GameModesUnlockManager::OnNewCampaignMissionOpened));
    if (m_CampaignManager) {
        m_CampaignManager->CampaignsCreated.Add(this, &GameModesUnlockManager::BuildUnlockOrder);
        // The campaign may have been built before this manager started.
        if (m_CampaignManager->areCampaignsCreated()) BuildUnlockOrder();
    }
    co_await GameManager::InitAsync();
}

void GameModesUnlockManager::Dispose() {
    // This handler was added straight to the campaign manager's event, not to disposables(), so it
    // is removed by hand with the same target and method.
    if (m_CampaignManager) m_CampaignManager->CampaignsCreated.Remove(this, &GameModesUnlockManager::BuildUnlockOrder);
    GameManager::Dispose();
}

void GameModesUnlockManager::ReadTable() {
    if (m_ConfigurationsModule)
        m_Config = m_ConfigurationsModule->GetConfig<GameModesUnlockConfig>("GameModesUnlockConfig");
}

int32_t GameModesUnlockManager::GetLockMissionId(Ids row) const {
    // The -1 is what GetLockMission recognises as "no mission": it turns down negative ids before
    // asking the campaign.
    const auto found = m_Config ? m_Config->GetRow(row) : nullptr;
    return found ? found->Value() : -1;
}

Engine::Ref<CampaignMission> GameModesUnlockManager::GetLockMission(Ids row) const {
    const int32_t missionId = GetLockMissionId(row);
    if (missionId < 0 || !m_CampaignManager) return {};
    return m_CampaignManager->GetCampaign(missionId);
}

bool GameModesUnlockManager::IsLocked(Ids row) const {
    const auto mission = GetLockMission(row);
    // Missing data closes a mode instead of opening it: with no table the id is -1, the mission is
    // null and the result is true.
    return !mission || !mission->finishedNormal();
}

// The loops over the mode arrays above dereference this result unchecked, so a mode added to one
// of those arrays needs a case here first. Auto play has a row but no case, and is queried by its
// row directly.
std::optional<Ids> GameModesUnlockManager::RowOf(GameMode mode) {
    switch (mode) {
        case GameMode::DailyOp:
            return Ids::DailyOpsUnlockCampaignMission;
        case GameMode::Raid:
            return Ids::RaidsUnlockCampaignMission;
        case GameMode::DarkZone:
            return Ids::DarkZoneUnlockCampaignMission;
        case GameMode::HardMode:
            return Ids::HardModeUnlockCampaignMission;
        case GameMode::Event:
            return Ids::EventModeUnlockCampaignMission;
        case GameMode::Arena:
            return Ids::ArenaModeUnlockCampaignMission;
        case GameMode::Alliance:
            return Ids::AllianceUnlockCampaignMission;
        case GameMode::Multiplayer:
            return Ids::VersusUnlockCampaignMission;
        default:
            return std::nullopt;
    }
}

void GameModesUnlockManager::OnNewCampaignMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& event) {
    if (event) UnlockModesOf(event->finishedMission);
}

void GameModesUnlockManager::UnlockModesOf(const Engine::Ref<CampaignMission>& finishedMission) {
    if (!finishedMission) return;
    const int32_t finished = finishedMission->missionId();
    // The loop goes on after a match because several modes may share one lock mission; each is
    // then recorded and announced in array order.
    for (GameMode mode : kUnlockedOnFinish) {
        const auto lockMission = GetLockMission(*RowOf(mode));
        if (!lockMission || lockMission->missionId() != finished) continue;
        // Recorded before it is announced, so that a ModeUnlocked handler that reads data() finds
        // the unlock already added.
        m_Data->AddUnlock(mode);
        ModeUnlocked.Raise(mode);
        if (mode == GameMode::DarkZone)
            eventAggregator().Publish(
                Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>("darkzone_unlocked"));
    }
}

bool GameModesUnlockManager::SetMissionRecordUnlockTitle(std::string& titleId,
                                                         const Engine::Ref<CampaignMission>& forMission) const {
    if (!forMission) return false;
    // The first match wins, as there is room for one title. If Raid and HardMode shared a mission,
    // the label would be Raid's, although UnlockModesOf would record both, HardMode first. On
    // false, titleId is left untouched.
    for (GameMode mode : kLabelledOnMap) {
        const auto lockMission = GetLockMission(*RowOf(mode));
        if (!lockMission || lockMission->missionId() != forMission->missionId()) continue;
        titleId = GameModesGui::GetLockedMissionRecordTitle(mode);
        return true;
    }
    return false;
}

void GameModesUnlockManager::BuildUnlockOrder() {
    // Starting from empty lets this run repeatedly, both from InitAsync and from the event,
    // without duplicate entries.
    m_UnlockOrder.clear();
    for (GameMode mode : kOrdered) {
        const auto mission = GetLockMission(*RowOf(mode));
        // A mode whose mission does not exist has no place in the order; it counts as the next unlock.
        if (!mission) continue;
        // The three numbers fold into one sort key: world 2, district 3, mission 4 gives 2 * 1000
        // + 3 * 100 + 4 = 2304.
        m_UnlockOrder.emplace_back(mode, mission->worldNumber(), mission->districtNumber(), mission->missionNumber());
    }
    // An insertion sort keeps entries of equal keys in the order they were added; there are six.
    for (size_t i = 1; i < m_UnlockOrder.size(); ++i)
        for (size_t j = i; j > 0 && m_UnlockOrder[j].sorting < m_UnlockOrder[j - 1].sorting; --j)
            std::swap(m_UnlockOrder[j], m_UnlockOrder[j - 1]);
}

bool GameModesUnlockManager::IsNextUnlock(GameMode mode) const {
    const auto at = std::find_if(m_UnlockOrder.begin(), m_UnlockOrder.end(),
                                 [mode](const SortingGameMode& entry) { return entry.gameMode == mode; });
    // A mode outside the order and the earliest mode both count as next whatever the progress.
    // Returning here also guarantees that std::prev below has an entry to step back to.
    if (at == m_UnlockOrder.end() || at == m_UnlockOrder.begin()) return true;
    // A mode whose own mission is the next one to win is the next unlock, too.
    const auto reached = m_CampaignManager ? m_CampaignManager->GetReachedMission() : nullptr;
    if (!reached) return false;
    // Only the sort key of this temporary matters; it puts the player's position on the same scale
    // as the lock missions.
    const SortingGameMode standing(mode, reached->worldNumber(), reached->districtNumber(), reached->missionNumber());
    // The range excludes the previous mode's mission and includes this mode's own. With lock keys
    // 1105 and 1203, a player at 1110 or 1203 has the second mode next; at 1105 the earlier
    // mission is still to be won, so the answer is false.
    return std::prev(at)->sorting < standing.sorting && standing.sorting <= at->sorting;
}

Engine::Ref<CampaignMission> GameModesUnlockManager::overrideMission() const {
    // Looked up on each call, so a change to bottomButtonMissionId takes effect at once; null
    // without a campaign manager.
    return m_CampaignManager ? m_CampaignManager->GetCampaign(bottomButtonMissionId) : Engine::Ref<CampaignMission>();
}

}  // namespace Kelvo
