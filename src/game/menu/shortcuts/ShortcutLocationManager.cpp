/*
 * Collects the places that can give a card and runs the card search with its saved selections.
 * FindShortcutLocations asks each available source in turn and sorts the joined result. The
 * SetSearchingFor methods go through StartSearch, which stores the search and has
 * RememberSelection save the player's campaign, dark-zone and abyssal-zone choices.
 * SetSearchingForNothing drops the search and RestoreSelection puts those choices back. One flag
 * per choice tells whether a saved value is waiting, so several searches in a row still return to
 * the choices made before the first.
 */
#include "game/menu/shortcuts/ShortcutLocationManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/profile/ProfileDialog.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/locations/CalendarShortcutLocation.h"
#include "game/menu/shortcuts/locations/CampaignShortcutLocation.h"
#include "game/menu/shortcuts/locations/CatalystLabShortcutLocation.h"
#include "game/menu/shortcuts/locations/CrateShortcutLocation.h"
#include "game/menu/shortcuts/locations/DailyOpShortcutLocation.h"
#include "game/menu/shortcuts/locations/DarkZoneShortcutLocation.h"
#include "game/menu/shortcuts/locations/OfferShortcutLocation.h"
#include "game/menu/shortcuts/locations/RaidShortcutLocation.h"
#include "game/menu/shortcuts/locations/RegularEventShortcutLocation.h"
#include "game/menu/shortcuts/locations/StoreShortcutLocation.h"
#include "game/menu/shortcuts/locations/TaskShortcutLocations.h"
#include "game/menu/shortcuts/locations/TitanShortcutLocation.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/data/core/CardsData.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ShortcutLocationManager);

// Parameters wrapped in Optional can leave their member null, so code that uses those members has
// to test them. The campaign managers, card inventory and hero manager are required, and the code
// here uses the campaign managers and the inventory without a test.
void ShortcutLocationManager::Construct(
    Engine::Ref<CampaignManager> campaignManager, Engine::Ref<CardInventory> cardInventory,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule, Engine::Ref<HeroManager> heroManager,
    Engine::Ref<SelectCampaignManager> selectCampaignManager,
    Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager,
    Engine::Optional<Engine::Ref<SelectAbyssalZoneManager>> selectAbyssalZoneManager,
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks, Engine::Optional<Engine::Ref<RaidManager>> raids,
    Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events,
    Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOps,
    Engine::Optional<Engine::Ref<Offers::OffersManager>> offers, Engine::Optional<Engine::Ref<StoresManager>> stores,
    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliance,
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycles,
    Engine::Optional<Engine::Ref<CalendarsManager>> calendars,
    Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar,
    Engine::Optional<Engine::Ref<DailyTasks>> dailyTasks, Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone,
    Engine::Optional<Engine::Ref<DealsManager>> deals,
    Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacks,
    Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans, Engine::Optional<Engine::Ref<CratesManager>> crates,
    Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail) {
    m_StoresManager = std::move(stores.value);
    m_AllianceManager = std::move(alliance.value);
    m_EventCycleManager = std::move(eventCycles.value);
    m_CalendarsManager = std::move(calendars.value);
    m_MysteriousCalendarManager = std::move(mysteriousCalendar.value);
    m_DailyTasks = std::move(dailyTasks.value);
    m_DarkZoneManager = std::move(darkZone.value);
    m_DealsManager = std::move(deals.value);
    m_OperationPacksManager = std::move(operationPacks.value);
    m_TitansManager = std::move(titans.value);
    m_CratesManager = std::move(crates.value);
    m_PlayerDetailManager = std::move(playerDetail.value);
    m_OffersManager = std::move(offers.value);
    m_Unlocks = std::move(unlocks.value);
    m_RaidManager = std::move(raids.value);
    m_EventsManager = std::move(events.value);
    m_DailyOpsManager = std::move(dailyOps.value);
    m_CampaignManager = std::move(campaignManager);
    m_CardInventory = std::move(cardInventory);
    m_GuiModule = std::move(guiModule.value);
    m_HeroManager = std::move(heroManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_SelectDarkZoneManager = std::move(selectDarkZoneManager.value);
    m_SelectAbyssalZoneManager = std::move(selectAbyssalZoneManager.value);
}

// Only the places whose services are present contribute. The order of the calls does not decide
// the order of the result, since the whole list is sorted at the end.
std::vector<Engine::Ref<ShortcutLocation>> ShortcutLocationManager::FindShortcutLocations(
    const std::string& cardId) const {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    if (cardId.empty()) return locations;
    // Adds one source's list to the end of the result; an empty list changes nothing.
    auto append = [&locations](std::vector<Engine::Ref<ShortcutLocation>> more) {
        locations.insert(locations.end(), more.begin(), more.end());
    };
    // Only the store manager is required for this source. The unlock, alliance and event-cycle
    // references go along even when they are null.
    if (m_StoresManager)
        append(StoreShortcutLocation::GetLocations(
            {*m_StoresManager, *m_CardInventory, m_Unlocks, m_AllianceManager, m_EventCycleManager, m_HeroManager},
            cardId));
    // The reference itself is handed over here, not the object behind it, so this call is made
    // with a null manager too. The deals below work the same way.
    append(MysteriousCalendarShortcutLocation::GetLocations(m_MysteriousCalendarManager, cardId));
    if (m_CalendarsManager) append(CalendarShortcutLocation::GetLocations(*m_CalendarsManager, cardId));
    // The card data can be null, and then the lab adds no places.
    if (const auto& cards = m_CardInventory->data()) append(CatalystLabShortcutLocation::GetLocations(*cards, cardId));
    append(CampaignShortcutLocation::GetLocations(*m_CampaignManager, cardId));
    // Both services are needed because the unlock manager is dereferenced for the call; the
    // dark-zone and raid sources below follow the same rule.
    if (m_Unlocks && m_DailyOpsManager)
        append(DailyOpShortcutLocation::GetLocations(m_DailyOpsManager, *m_Unlocks, cardId));
    if (m_DailyTasks) append(DailyTaskShortcutLocation::GetLocations(*m_DailyTasks, cardId));
    if (m_Unlocks && m_DarkZoneManager)
        append(DarkZoneShortcutLocation::GetLocations(*m_DarkZoneManager, *m_Unlocks, *m_CardInventory, cardId));
    append(DealShortcutLocation::GetLocations(m_DealsManager, cardId));
    if (m_OffersManager) append(OfferShortcutLocation::GetLocations(*m_OffersManager, cardId));
    if (m_OperationPacksManager) append(OperationPackShortcutLocation::GetLocations(*m_OperationPacksManager, cardId));
    if (m_Unlocks && m_RaidManager)
        append(RaidShortcutLocation::GetLocations(*m_RaidManager, *m_Unlocks, *m_CardInventory, cardId));
    if (m_EventsManager) append(RegularEventShortcutLocation::GetLocations(*m_EventsManager, cardId));
    if (m_AllianceManager && m_TitansManager)
        append(TitanShortcutLocation::GetLocations(*m_AllianceManager, *m_TitansManager, *m_CardInventory, cardId));
    if (m_CratesManager && m_PlayerDetailManager)
        append(CrateShortcutLocation::GetLocations(*m_CratesManager, *m_PlayerDetailManager, *m_CardInventory, cardId));
    // Lowest number first: places numbered 30, 10 and 20 come out as 10, 20, 30. std::sort is not
    // stable, so places with equal numbers have no promised order.
    std::sort(locations.begin(), locations.end(),
              [](const auto& a, const auto& b) { return a->sortingNumber() < b->sortingNumber(); });
    return locations;
}

// Also records where the search began, which the other two kinds do not: whether the profile was
// open and which screen was current. Both are read at this moment, before the player moves on, and
// are not updated while the search runs.
void ShortcutLocationManager::SetSearchingForHeroCard(const std::string& id, Engine::Ref<Hero> hero) {
    StartSearch(Engine::New<SearchForHeroCard>(id, std::move(hero)), " hero card");
    m_IsSearchingThroughProfile = IsProfileShown();
    const auto screen = m_GuiModule ? m_GuiModule->currentScreen() : Engine::Ref<Tarnwick::Core::GUIScreen>();
    if (screen) m_ScreenType = screen->GetType().fullName;
}

// Visible dialogs are held in a form that must be locked before use; an entry that locks to null
// is passed over. Without a GUI module the answer is false.
bool ShortcutLocationManager::IsProfileShown() const {
    if (!m_GuiModule) return false;
    const auto& dialogs = m_GuiModule->visibleDialogs;
    return std::any_of(dialogs.begin(), dialogs.end(), [](const auto& dialog) {
        const auto shown = dialog.Lock();
        // The template keyword is required because the type of shown depends on the lambda's auto
        // parameter.
        return shown && shown.template As<ProfileDialog>();
    });
}

void ShortcutLocationManager::SetSearchingForItemCard(const std::string& id, Engine::Ref<Hero> hero,
                                                      Engine::Ref<IItem> item) {
    StartSearch(Engine::New<SearchForItemCard>(id, std::move(hero), std::move(item)), " item card");
    // Cleared explicitly, since a hero-card search that is still running may have left it true.
    m_IsSearchingThroughProfile = false;
}

void ShortcutLocationManager::SetSearchingForCatalystCard(const std::string& id, Engine::Ref<Hero> hero) {
    StartSearch(Engine::New<SearchForCatalystCard>(id, std::move(hero)), " catalyst card");
    m_IsSearchingThroughProfile = false;
}

// The common start of all three kinds. The search must not be null, as its id is read for the log,
// and that has to happen before the reference is moved away. The kind brings its own leading
// space: id "x" with " item card" logs "x item card".
void ShortcutLocationManager::StartSearch(Engine::Ref<SearchForItem> search, const char* kind) {
    Engine::Log::Info("Shortcuts Searching for {}{}", search->id(), kind);
    // Replaces a running search without restoring anything; the saved selections wait for
    // SetSearchingForNothing.
    m_SearchForItem = std::move(search);
    RememberSelection();
}

// Saves each of the three selections once per run of searches. If the player starts on mission A,
// begins a search, moves to mission B and begins another, the flag is already set, so A stays
// saved and is what comes back.
void ShortcutLocationManager::RememberSelection() {
    // A search started during another keeps the selection saved by the first.
    if (!m_CampaignSet) {
        m_CampaignSet = true;
        // With nothing selected yet, the default is chosen first, so that there is normally a
        // mission to return to.
        if (!m_SelectCampaignManager->currentCampaign()) m_SelectCampaignManager->SetDefaultCampaign();
        m_CurrentMission = m_SelectCampaignManager->currentCampaign();
        m_CurrentMissionDifficulty = m_CampaignManager->difficulty();
    }
    // Without a manager the flag stays false, and RestoreSelection relies on this to leave the
    // null manager alone. The abyssal zone is handled likewise.
    if (!m_DarkZoneSet && m_SelectDarkZoneManager) {
        m_DarkZoneSet = true;
        if (!m_SelectDarkZoneManager->currentDarkZone()) m_SelectDarkZoneManager->SetDefaultMissionIfNotSet();
        m_CurrentDarkZone = m_SelectDarkZoneManager->currentDarkZone();
    }
    if (!m_AbyssalZoneSet && m_SelectAbyssalZoneManager) {
        m_AbyssalZoneSet = true;
        if (!m_SelectAbyssalZoneManager->currentAbyssalZone()) m_SelectAbyssalZoneManager->SetDefaultMissionIfNotSet();
        m_CurrentAbyssalZone = m_SelectAbyssalZoneManager->currentAbyssalZone();
    }
}

// The search is cleared before the selections are restored, so code that asks
// isSearchingForSomething during the restore is told false.
void ShortcutLocationManager::SetSearchingForNothing() {
    if (!m_SearchForItem) return;
    Engine::Log::Info("Shortcuts Stop searching");
    m_SearchForItem = {};
    m_IsSearchingThroughProfile = false;
    RestoreSelection();
}

// Undoes RememberSelection and lowers the flags, so that the next search saves afresh. A selection
// whose flag is down is left untouched.
void ShortcutLocationManager::RestoreSelection() {
    if (m_CampaignSet) {
        m_CampaignSet = false;
        // The difficulty comes back even when no mission was saved; the mission needs a non-null
        // reference.
        m_CampaignManager->SetDifficulty(m_CurrentMissionDifficulty);
        if (m_CurrentMission) m_SelectCampaignManager->SelectCampaign(m_CurrentMission, false);
        m_CurrentMission = {};
    }
    // The flag is lowered by the first exchange whether or not a zone was saved. The second
    // exchange hands over the zone and empties the member in one step, so no stale reference is
    // kept.
    if (std::exchange(m_DarkZoneSet, false) && m_CurrentDarkZone)
        m_SelectDarkZoneManager->SetMission(std::exchange(m_CurrentDarkZone, {}));
    if (std::exchange(m_AbyssalZoneSet, false) && m_CurrentAbyssalZone)
        m_SelectAbyssalZoneManager->SetMission(std::exchange(m_CurrentAbyssalZone, {}));
}

}  // namespace Kelvo
