/*
 * Runs the lifetime of the event cycles' data. InitAsync builds it from services resolved in the
 * container, offers its two cycles as stores and registers for player-data replies, which
 * ProcessPlayerData loads into it. A background updater gets the same data and a callback to
 * UpdatePlayerData, which schedules a new data update. The reminder check compares the primary
 * cycle's time left with a configured number of minutes.
 */
#include "game/liveops/events/cycles/EventCycleManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/core/waits/AsyncTools.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/events/EventCycleConstantsConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo {

KELVO_REGISTER(EventCycleManager);

EventCycleManager::EventCycleManager() = default;
EventCycleManager::~EventCycleManager() = default;

void EventCycleManager::Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                  Engine::Optional<Engine::Ref<StoresManager>> storesManager) {
    m_DiContainer = std::move(container);
    m_PlayerManager = std::move(playerManager);
    m_ConfigurationsModule = std::move(configurations.value);
    m_StoresManager = std::move(storesManager.value);
}

Engine::Task<> EventCycleManager::InitAsync() {
    const EventCycleStoreItem::Services services{
        m_DiContainer->Resolve<Wallet>(), m_DiContainer->Resolve<Tarnwick::Core::ServerModule>(),
        m_DiContainer->Resolve<VipManager>(), m_DiContainer->Resolve<PlayerDetailManager>(),
        m_DiContainer->Resolve<GameRewardParsing>()};
    m_Data = Engine::New<EventCyclesData>(m_PlayerManager, services, m_DiContainer->Resolve<GameModesUnlockManager>(),
                                          m_DiContainer->Resolve<HeroManager>(),
                                          m_DiContainer->Resolve<CampaignManager>(), m_ConfigurationsModule);
    // The stores manager is optional; without one the cycles still take in their data, but neither
    // is registered as a store.
    if (m_StoresManager) {
        m_StoresManager->AddStore(m_Data->primaryCycle().As<IStoreData>());
        m_StoresManager->AddStore(m_Data->secondaryCycle().As<IStoreData>());
    }
    // Has to follow the creation of m_Data, as ProcessPlayerData drops a reply while that is null.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    // The updater holds a plain pointer to the data and a callback bound to this manager, which is
    // why Dispose ends it before the data.
    m_DataUpdater = Engine::New<BackgroundDataUpdater>(m_PlayerManager, eventAggregator(), m_Data.get(),
                                                       [this] { return UpdatePlayerData(); });
    co_await GameManager::InitAsync();
}

void EventCycleManager::Dispose() {
    if (m_DataUpdater) m_DataUpdater->Dispose();
    if (m_Data) m_Data->Dispose();
    GameManager::Dispose();
}

void EventCycleManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply || !m_Data) return;
    // The definitions of a reply always go in before its state, so that the state finds its cycles.
    if (reply->eventCycles) m_Data->LoadEventCyclesDefinitions(reply->eventCycles);
    // A reply may carry definitions, state, both or neither; a missing part leaves what was loaded
    // before untouched.
    if (reply->playerData) m_Data->Load(reply->playerData->eventCyclesData);
}

Engine::Task<> EventCycleManager::UpdatePlayerData() {
    // This only schedules the update; the wait keeps the task open for a while after the request
    // instead of finishing at once.
    m_PlayerManager->ScheduleDataUpdate();
    co_await Tarnwick::Core::AsyncTools::Wait(1000, false);
}

int32_t EventCycleManager::minutesReminder() const {
    const auto config = m_ConfigurationsModule
                            ? m_ConfigurationsModule->GetConfig<EventCycleConstantsConfig>("EventCycleConstantsConfig")
                            : nullptr;
    const auto row = config ? config->GetRow(EventCycleConstantsConfig::Ids::showReminderUnderMinutes) : nullptr;
    // A missing module, table or row gives 0, which lets the reminder through only when the time
    // left is negative; the -1 for a value that fails to convert blocks it altogether.
    if (!row) return 0;
    try {
        return Tarnwick::Core::NumberTools::ConvertToInt(row->value());
    } catch (const std::exception& error) {
        // An unreadable value keeps the reminder away.
        Engine::Log::Exception(error, "the token reminder's minutes");
        return -1;
    }
}

bool EventCycleManager::reminderCanBeShown() const {
    const int32_t minutes = minutesReminder();
    // Minutes become seconds to match timeRemaining: with 90 configured the limit is 5400, so 5399
    // seconds left passes and 5400 does not.
    return m_Data && minutes >= 0 && m_Data->primaryCycle()->timeRemaining() < minutes * 60;
}

}  // namespace Kelvo
