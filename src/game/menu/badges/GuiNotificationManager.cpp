/*
 * Builds the list of badges, connects them to their features and answers questions about them by
 * walking that list. InitAsync creates the badges from the managers that Construct stored, but
 * they listen to nothing until a player data reply arrives; each reply drops the old connections
 * and makes new ones. A change in a feature runs through the badge's Changed to Updated and out
 * through UpdateNotification. No count is cached here, so a listener has to ask again after a
 * notice.
 */
#include "game/menu/badges/GuiNotificationManager.h"

#include <algorithm>

#include "framework/core/events/EventAggregator.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/progress/EventProgressCoreManager.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/liveops/freegold/FreeGoldManager.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/aliengifts/AlienGiftGuiNotification.h"
#include "game/menu/badges/HelpShiftGuiNotification.h"
#include "game/menu/badges/HeroesGuiNotification.h"
#include "game/menu/badges/InboxGuiNotification.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/menu/support/HelpShiftManager.h"
#include "game/menu/tasks/DailyTaskGuiNotification.h"
#include "game/menu/tasks/TaskBadgeGates.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightGuiNotification.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"
#include "game/social/alliances/store/AllianceStore.h"

namespace Kelvo {

// The badge holds its manager weakly, so a feature event that arrives after the manager is gone is
// dropped. The notice carries the badge itself and no count, and it goes out even when the count
// turns out to be the same. The body sits here because the header only declares the manager's
// class.
void CountedGuiNotification::Changed() {
    if (auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

KELVO_REGISTER(GuiNotificationManager);

namespace {
// typeid on a reference to a polymorphic object gives its dynamic class, and the match is exact:
// asking for CountedGuiNotification does not find a DealsGuiNotification, although it derives from
// it.
bool IsOf(const GuiNotification& notification, const std::type_info& type) { return typeid(notification) == type; }

bool IsIn(const GuiNotification& notification, const GuiNotificationManager::Types& types) {
    // Null entries match nothing. The entries are compared as type_info values, not as pointers,
    // because the language does not promise a single type_info object per class.
    return std::ranges::any_of(types, [&](const std::type_info* type) { return type && IsOf(notification, *type); });
}
}  // namespace

// Only stores the dependencies. Each one is optional, and the badges shown with this class test
// their feature manager for null and then stay at 0. This has to run before InitAsync, since the
// badges receive their managers when they are created; a member assigned later would not reach
// them.
void GuiNotificationManager::Construct(
    Engine::Optional<Engine::Ref<HeroManager>> heroManager, Engine::Optional<Engine::Ref<CardInventory>> cardInventory,
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
    Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
    Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
    Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager,
    Engine::Optional<Engine::Ref<DailyTasks>> dailyTasks, Engine::Optional<Engine::Ref<InboxManager>> inboxManager,
    Engine::Optional<Engine::Ref<HelpShift::HelpShiftManager>> helpShiftManager,
    Engine::Optional<Engine::Ref<CratesManager>> cratesManager, Engine::Optional<Engine::Ref<RaidManager>> raidManager,
    Engine::Optional<Engine::Ref<CalendarsManager>> calendarsManager,
    Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar,
    Engine::Optional<Engine::Ref<DealsManager>> dealsManager,
    Engine::Optional<Engine::Ref<FreeGoldManager>> freeGoldManager,
    Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager,
    Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager,
    Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> allianceTasks,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight,
    Engine::Optional<Engine::Ref<ExchangeManager>> exchangeManager,
    Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssembly,
    Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
    Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager,
    Engine::Optional<Engine::Ref<AlienGiftManager>> alienGiftManager,
    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
    Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> joinRequests,
    Engine::Optional<Engine::Ref<Alliances::AllianceStore>> allianceStore,
    Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager,
    Engine::Optional<Engine::Ref<EventProgressCoreManager>> eventProgress,
    Engine::Optional<Engine::Ref<StoresManager>> storesManager,
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycles,
    Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
    Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager,
    Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans) {
    m_Titans = std::move(titans.value);
    m_DarkZoneManager = std::move(darkZoneManager.value);
    m_SelectDarkZoneManager = std::move(selectDarkZoneManager.value);
    m_StoresManager = std::move(storesManager.value);
    m_EventCycles = std::move(eventCycles.value);
    m_EventsManager = std::move(eventsManager.value);
    m_EventProgress = std::move(eventProgress.value);
    m_AlienGiftManager = std::move(alienGiftManager.value);
    m_Alliances = std::move(alliances.value);
    m_JoinRequests = std::move(joinRequests.value);
    m_AllianceStore = std::move(allianceStore.value);
    m_HelpShiftManager = std::move(helpShiftManager.value);
    m_LockedGuiManager = std::move(lockedGuiManager.value);
    m_AllianceTasks = std::move(allianceTasks.value);
    m_PowerFight = std::move(powerFight.value);
    m_OffersManager = std::move(offersManager.value);
    m_OperationPacksManager = std::move(operationPacksManager.value);
    m_HeroAssemblyOperationManager = std::move(heroAssembly.value);
    m_CalendarsManager = std::move(calendarsManager.value);
    m_MysteriousCalendarManager = std::move(mysteriousCalendar.value);
    m_DealsManager = std::move(dealsManager.value);
    m_FreeGoldManager = std::move(freeGoldManager.value);
    m_GrowthFundsManager = std::move(growthFundsManager.value);
    m_ExchangeManager = std::move(exchangeManager.value);
    m_CratesManager = std::move(cratesManager.value);
    m_RaidManager = std::move(raidManager.value);
    m_DailyTasks = std::move(dailyTasks.value);
    m_HeroManager = std::move(heroManager.value);
    m_CardInventory = std::move(cardInventory.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_SelectDailyOpsManager = std::move(selectDailyOpsManager.value);
    m_InboxManager = std::move(inboxManager.value);
}

Engine::Task<> GuiNotificationManager::InitAsync() {
    // The badges are made before the subscription, so that the first reply already finds a full
    // list to connect.
    CreateNotifications();
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, &GuiNotificationManager::OnGetPlayerDataEvent));
    return GameManager::InitAsync();
}

// Adds each badge class once, which lets UpdatedType stop at its first match and makes a count by
// class the count of a single badge. A new badge has to be added here to be found by any question.
void GuiNotificationManager::CreateNotifications() {
    // Starting from an empty list keeps a repeated call from doubling the badges and with them the
    // totals.
    m_GuiNotifications.clear();
    // The manager owns the badges, so they get only a weak reference back; a strong one would form
    // a cycle that keeps both alive.
    const Engine::Weak<GuiNotificationManager> self(this);
    auto add = [this](Engine::Ref<GuiNotification> notification) { m_GuiNotifications.push_back(notification); };
    add(Engine::New<AlienGiftGuiNotification>(m_AlienGiftManager, m_TutorialManager, m_LockedGuiManager, self));
    add(Engine::New<AllianceJoinRequestGuiNotification>(m_JoinRequests, m_Alliances, self));
    add(Engine::New<AllianceLevelGuiNotification>(m_Alliances, self));
    add(Engine::New<AllianceStoreGuiNotification>(m_AllianceStore, self));
    add(Engine::New<AllianceTasksGuiNotification>(m_AllianceTasks, self));
    add(Engine::New<ArenaGuiNotification>());
    const TaskBadgeGates taskGates(m_TutorialManager, m_LockedGuiManager);
    // One set of gates serves all the shop badges; each badge names the lock it cares about when
    // it calls Open, as the deals badge does with areDealsLocked.
    const ShopBadgeGates shopGates(m_TutorialManager, m_LockedGuiManager);
    add(Engine::New<CalendarGuiNotification>(m_CalendarsManager, m_MysteriousCalendarManager, taskGates, self));
    add(Engine::New<CampaignGuiNotification>(m_SelectCampaignManager, m_GameModesUnlockManager, self));
    add(Engine::New<CratesGuiNotification>(m_CratesManager, shopGates, self));
    add(Engine::New<DealsGuiNotification>(m_DealsManager, shopGates, self));
    add(Engine::New<DailyOpsGuiNotification>(m_SelectDailyOpsManager, m_GameModesUnlockManager, self));
    add(Engine::New<DailyTaskGuiNotification>(m_DailyTasks, self));
    add(Engine::New<DarkZoneGuiNotification>(m_DarkZoneManager, m_SelectDarkZoneManager, m_GameModesUnlockManager,
                                             self));
    add(Engine::New<DistrictGuiNotification>(m_SelectCampaignManager,
                                             Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator()), self));
    add(Engine::New<EventsGuiNotification>(m_EventsManager, m_GameModesUnlockManager, m_EventProgress, self));
    add(Engine::New<ExchangeGuiNotification>(m_ExchangeManager, shopGates, self));
    add(Engine::New<GoldStoreGuiNotification>(m_FreeGoldManager, shopGates, self));
    add(Engine::New<GrowthFundGuiNotification>(m_GrowthFundsManager, shopGates, self));
    add(Engine::New<HelpShiftGuiNotification>(m_HelpShiftManager, m_TutorialManager, self));
    add(Engine::New<HeroAssemblyOperationGuiNotification>(m_HeroAssemblyOperationManager, taskGates, self));
    add(Engine::New<HeroesGuiNotification>(m_HeroManager, m_CardInventory, self,
                                           Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator())));
    add(Engine::New<InboxGuiNotification>(m_InboxManager, m_TutorialManager, self));
    add(Engine::New<OffersGuiNotification>(m_OffersManager, shopGates, self));
    add(Engine::New<OperationsGuiNotification>(m_OperationPacksManager, taskGates, self));
    add(Engine::New<PowerFightGuiNotification>(m_PowerFight, m_GameModesUnlockManager, self));
    add(Engine::New<RaidGuiNotification>(m_RaidManager, m_GameModesUnlockManager, self));
    add(Engine::New<StoreGuiNotification>(m_StoresManager, shopGates, self, &eventAggregator(), m_EventCycles));
    add(Engine::New<TitanGuiNotification>(m_Alliances, m_Titans, m_GameModesUnlockManager, self));
}

// Runs on every player data reply, not just the first. Listeners of UpdateNotification can already
// be called during this method, because the growth fund badge announces itself while it connects.
void GuiNotificationManager::OnGetPlayerDataEvent(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    // Every reply connects afresh: the earlier connections go first, so that
    // handlers never pile up and none outlives the manager.
    DisconnectNotifications();
    for (const auto& notification : m_GuiNotifications) notification->ConnectEvents();
    // The assignment inside the condition is intended: it keeps the record that gets the handler,
    // so that the removal later reaches the same object even if data() returns another one by
    // then.
    if (m_GameModesUnlockManager && (m_UnlockData = m_GameModesUnlockManager->data()))
        m_UnlockData->NotificationChanged.Add(this, &GuiNotificationManager::OnGameModesUnlockNotificationChanged);
    // This notice is separate from those of the badges that follow the same event: they report
    // themselves one by one, while this one passes null to say that any badge may have changed.
    if (m_TutorialManager) m_TutorialManager->TutorialEnded.Add(this, &GuiNotificationManager::OnTutorialEnded);
    // Set last, once there is something to take down; DisconnectNotifications does nothing while
    // it is false.
    m_Connected = true;
}

// Undoes what OnGetPlayerDataEvent connected, and is shared by the next reply and by Dispose. The
// badges stay in the list, so they can be connected again and still answer questions in between.
void GuiNotificationManager::DisconnectNotifications() {
    // Covers the first reply, when nothing is connected yet, and a second call in a row.
    if (!m_Connected) return;
    m_Connected = false;
    if (m_UnlockData)
        m_UnlockData->NotificationChanged.Remove(this, &GuiNotificationManager::OnGameModesUnlockNotificationChanged);
    // Lets go of the old record, so that the next connection starts from whatever the unlock
    // manager holds then.
    m_UnlockData = {};
    if (m_TutorialManager) m_TutorialManager->TutorialEnded.Remove(this, &GuiNotificationManager::OnTutorialEnded);
    for (const auto& notification : m_GuiNotifications) notification->Dispose();
}

void GuiNotificationManager::Dispose() {
    GameManager::Dispose();
    // The handlers added to the unlock record and the tutorials are plain ones outside any bag, so
    // they need this step of their own. If no reply ever came, it does nothing.
    DisconnectNotifications();
}

// The null test comes before the class test, so null lets every badge through. The search stops at
// the first badge that is on, and a class without a badge gives false.
bool GuiNotificationManager::HasNotification(const std::type_info* type) const {
    return std::ranges::any_of(m_GuiNotifications, [&](const Engine::Ref<GuiNotification>& notification) {
        return (!type || IsOf(*notification, *type)) && notification->HasNotifications();
    });
}

// A list that holds nothing but null pointers gives false too, since IsIn skips them.
bool GuiNotificationManager::HasNotificationList(const Types& types) const {
    return std::ranges::any_of(m_GuiNotifications, [&](const Engine::Ref<GuiNotification>& notification) {
        return IsIn(*notification, types) && notification->HasNotifications();
    });
}

// With the deals and exchange badges on and all others off, ignoring only the deals class gives
// true, while ignoring both gives false. An empty list ignores nothing, so the answer equals
// HasNotification with null.
bool GuiNotificationManager::HasOtherNotification(const Types& ignoreTypes) const {
    return std::ranges::any_of(m_GuiNotifications, [&](const Engine::Ref<GuiNotification>& notification) {
        return !IsIn(*notification, ignoreTypes) && notification->HasNotifications();
    });
}

// Adds up counts, not lit badges: one badge at 3 and another at 1 give 4 for null. A class without
// a badge gives 0.
int GuiNotificationManager::GetNotification(const std::type_info* type) const {
    int count = 0;
    for (const auto& notification : m_GuiNotifications)
        if (!type || IsOf(*notification, *type)) count += notification->GetNotifications();
    return count;
}

// Lets code outside the badge announce a change by class alone. The notice goes out whether or not
// the badges are connected, and the badge's count is not looked at first.
void GuiNotificationManager::UpdatedType(const std::type_info& type) {
    for (const auto& notification : m_GuiNotifications)
        if (IsOf(*notification, type)) return Updated(notification);
}

}  // namespace Kelvo
