#pragma once
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/badges/GuiNotification.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
}

namespace Kelvo {

class CalendarsManager;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}
class CardInventory;
class CratesManager;
class DealsManager;
class ExchangeManager;
class GrowthFundsManager;
class FreeGoldManager;
class DailyTasks;
class EventProgressCoreManager;
class GameModesUnlockData;
class GameModesUnlockManager;
class HeroManager;
class HeroAssemblyOperationManager;
class InboxManager;
class OperationPacksManager;
namespace Alliances {
class AllianceJoinRequestsCache;
class AllianceManager;
class AlliancePowerFightManager;
class TitansManager;
class AllianceStore;
class AllianceTasksManager;
}  // namespace Alliances
namespace RegularEvents {
class EventsManager;
}
namespace HelpShift {
class HelpShiftManager;
}
namespace Offers {
class OffersManager;
}
class SelectCampaignManager;
class RaidManager;
class SelectDailyOpsManager;
class DarkZoneManager;
class SelectDarkZoneManager;
class TutorialManager;
class LockedGuiManager;
class AlienGiftManager;
class StoresManager;
class EventCycleManager;

/// The one place that answers whether a feature has a badge and how many things it counts. It owns a badge
/// kind per feature, asks them afresh at every question, and passes on their change notices through
/// `UpdateNotification`, whose argument is the kind that changed or none when any may have.
class GuiNotificationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<GuiNotificationManager>& type) {
        type.Name("Kelvo::GuiNotificationManager").Base<Tarnwick::Core::GameManager>();
    }
    using Types = std::vector<const std::type_info*>;

    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<CardInventory>> cardInventory = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager = {},
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager = {},
                   Engine::Optional<Engine::Ref<DailyTasks>> dailyTasks = {},
                   Engine::Optional<Engine::Ref<InboxManager>> inboxManager = {},
                   Engine::Optional<Engine::Ref<HelpShift::HelpShiftManager>> helpShiftManager = {},
                   Engine::Optional<Engine::Ref<CratesManager>> cratesManager = {},
                   Engine::Optional<Engine::Ref<RaidManager>> raidManager = {},
                   Engine::Optional<Engine::Ref<CalendarsManager>> calendarsManager = {},
                   Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar = {},
                   Engine::Optional<Engine::Ref<DealsManager>> dealsManager = {},
                   Engine::Optional<Engine::Ref<FreeGoldManager>> freeGoldManager = {},
                   Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager = {},
                   Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> allianceTasks = {},
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight = {},
                   Engine::Optional<Engine::Ref<ExchangeManager>> exchangeManager = {},
                   Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssembly = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager = {},
                   Engine::Optional<Engine::Ref<AlienGiftManager>> alienGiftManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> joinRequests = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceStore>> allianceStore = {},
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager = {},
                   Engine::Optional<Engine::Ref<EventProgressCoreManager>> eventProgress = {},
                   Engine::Optional<Engine::Ref<StoresManager>> storesManager = {},
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycles = {},
                   Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager = {},
                   Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager = {},
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// Whether the kind of exactly this class is on; with none, whether any kind is.
    bool HasNotification(const std::type_info* type) const;
    template <class T>
    bool HasNotification() const {
        return HasNotification(&typeid(T));
    }
    /// Whether a kind whose class is in the list is on; false for an empty list.
    bool HasNotificationList(const Types& types) const;
    /// Whether a kind whose class is not in the list is on.
    bool HasOtherNotification(const Types& ignoreTypes) const;
    /// The count of the kind of this class, or of all kinds with none.
    int GetNotification(const std::type_info* type) const;

    void Updated(const Engine::Ref<GuiNotification>& notification) { UpdateNotification.Raise(notification); }
    /// Announces the kind of exactly this class; nothing when there is none.
    void UpdatedType(const std::type_info& type);
    template <class T>
    void UpdatedType() {
        UpdatedType(typeid(T));
    }

    const std::vector<Engine::Ref<GuiNotification>>& notifications() const { return m_GuiNotifications; }

    Engine::Event<Engine::Ref<GuiNotification>> UpdateNotification;

private:
    void CreateNotifications();
    void OnGetPlayerDataEvent(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void DisconnectNotifications();
    /// A mode unlock was recorded or seen: any badge may have changed.
    void OnGameModesUnlockNotificationChanged() { UpdateNotification.Raise(nullptr); }
    /// A menu tutorial ended with all of them done: the badges it held off may light.
    void OnTutorialEnded() { UpdateNotification.Raise(nullptr); }

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<LockedGuiManager> m_LockedGuiManager;
    Engine::Ref<AlienGiftManager> m_AlienGiftManager;
    Engine::Ref<DailyTasks> m_DailyTasks;
    Engine::Ref<SelectDailyOpsManager> m_SelectDailyOpsManager;
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<SelectDarkZoneManager> m_SelectDarkZoneManager;
    Engine::Ref<InboxManager> m_InboxManager;
    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<EventProgressCoreManager> m_EventProgress;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendarManager;
    Engine::Ref<DealsManager> m_DealsManager;
    Engine::Ref<FreeGoldManager> m_FreeGoldManager;
    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<GrowthFundsManager> m_GrowthFundsManager;
    Engine::Ref<Alliances::AllianceTasksManager> m_AllianceTasks;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AllianceJoinRequestsCache> m_JoinRequests;
    Engine::Ref<Alliances::AllianceStore> m_AllianceStore;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
    Engine::Ref<Alliances::TitansManager> m_Titans;
    Engine::Ref<ExchangeManager> m_ExchangeManager;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<StoresManager> m_StoresManager;
    Engine::Ref<EventCycleManager> m_EventCycles;
    // The record whose notices are connected; the unlocks make it at their start.
    Engine::Ref<GameModesUnlockData> m_UnlockData;
    std::vector<Engine::Ref<GuiNotification>> m_GuiNotifications;
    bool m_Connected = false;
};

}  // namespace Kelvo
