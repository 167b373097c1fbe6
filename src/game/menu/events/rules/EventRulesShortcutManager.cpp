/*
 * Turns a clicked event rule into a change of screen or a dialog. ShowGui asks EventRuleTrip::Of
 * where the rule leads and passes the answer to one handler per kind of place. Screens go through
 * GoTo, which closes the dialogs before it shows the screen; the locked-mode and black market
 * dialogs open on top of what is already there. Handlers that open a dialog first write what it
 * should show into a shared object, the dialog cache or the unlock manager. Construct must have
 * run before, since the module and the campaign managers are used without a null check.
 */
#include "game/menu/events/rules/EventRulesShortcutManager.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/liveops/store/blackmarket/BlackMarketStore.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/rules/EventRuleTrip.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shop/ShopAccessed.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/menu/shortcuts/CampaignShortcutOpener.h"
#include "game/modes/arena/gui/ArenaScreen.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/raids/gui/RaidScreen.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/modes/versus/gui/MultiplayerScreen.h"
#include "game/modes/zones/gui/DarkZoneScreen.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"

namespace Kelvo {

KELVO_REGISTER(EventRulesShortcutManager);

using Place = EventRuleTrip::Place;

// Defined here, where the classes that the header only declares are complete.
EventRulesShortcutManager::EventRulesShortcutManager() = default;
EventRulesShortcutManager::~EventRulesShortcutManager() = default;

void EventRulesShortcutManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                          Engine::Ref<CampaignManager> campaignManager,
                                          Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                          Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                                          Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                          Engine::Optional<Engine::Ref<ShopScreen>> shopScreen,
                                          Engine::Optional<Engine::Ref<CampaignScreen>> missionScreen,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                          Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_GameModesUnlockManager = std::move(unlocks.value);
    m_ShopScreen = std::move(shopScreen.value);
    m_MissionScreen = std::move(missionScreen.value);
    // Copied rather than moved, because the parameter is tested and used again just below.
    m_DialogCache = dialogCache.value;
    m_BlackMarket = std::move(blackMarket.value);
    // The opener is given the members, not the parameters, since those have been moved from by
    // now. Without a dialog cache there is no opener, and ShowMissionLocked then does nothing.
    if (dialogCache.value)
        m_CampaignShortcuts = Engine::New<CampaignShortcutOpener>(
            m_CampaignManager, dialogCache.value, m_GameModesUnlockManager, m_SelectCampaignManager, menu.value);
    // Without a menu the references below stay null, and a trip to one of those screens or dialogs
    // ends without a change.
    if (!menu.value) return;
    m_GameModeLockedDialog = menu.value->Reference<GameModeLockedDialog>();
    m_DarkZoneScreen = menu.value->Reference<DarkZoneScreen>();
    m_RaidScreen = menu.value->Reference<RaidScreen>();
    m_ArenaScreen = menu.value->Reference<ArenaScreen>();
    m_MultiplayerScreen = menu.value->Reference<MultiplayerScreen>();
    m_AllianceSearchScreen = menu.value->Reference<AllianceSearchScreen>();
    m_TitansScreen = menu.value->Reference<TitansScreen>();
    m_StoreDialog = menu.value->Reference<StoreDialog>();
    m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
}

// The trip is worked out anew on each click, so a mode unlocked since the last click can lead to
// its screen instead of the locked dialog. The unlock manager may be null here, and that null is
// passed on to Of.
void EventRulesShortcutManager::ShowGui(const Engine::Ref<RegularEvents::EventRule>& rule) {
    if (!rule) return;
    const EventRuleTrip trip = EventRuleTrip::Of(*rule, m_GameModesUnlockManager.get());
    // There is no default case, so a new Place needs its own case here; otherwise its rules would
    // do nothing when clicked.
    switch (trip.place) {
        case Place::None:
            return;
        case Place::GoldShop:
        case Place::ExchangeShop:
        case Place::CrateShop:
            return ShowShop(trip);
        case Place::Campaign:
            return ShowCampaign(trip);
        case Place::ModeLocked:
            return ShowModeLocked(trip);
        case Place::MissionLocked:
            return ShowMissionLocked(trip);
        case Place::DarkZone:
            return GoTo(m_DarkZoneScreen);
        case Place::Raids:
            return GoTo(m_RaidScreen);
        case Place::Arena:
            return GoTo(m_ArenaScreen);
        case Place::Versus:
            return GoTo(m_MultiplayerScreen);
        case Place::AllianceSearch:
            return GoTo(m_AllianceSearchScreen);
        case Place::Titans:
            return GoTo(m_TitansScreen);
        case Place::BlackMarket:
            return ShowBlackMarket();
        case Place::CrateInfo:
            return ShowCrateInfo(trip);
    }
}

void EventRulesShortcutManager::ShowBlackMarket() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    // Everything is checked before the cache is written, so a failed attempt leaves the cache as
    // it was.
    if (!dialog || !m_DialogCache || !m_BlackMarket) return;
    // The store and the ban on changing it are set before the dialog opens. Both stay in the
    // shared cache afterwards, so another user of the store dialog has to set its own values.
    m_DialogCache->SetStoreData(Engine::Ref<IStoreData>(m_BlackMarket.get()));
    m_DialogCache->SetCanChangeStore(false);
    // The rules stay open below it.
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// Expects one of the three shop places, which is what ShowGui sends here, so exactly one of the
// tests below holds.
void EventRulesShortcutManager::ShowShop(const EventRuleTrip& trip) {
    m_GuiModule->HideAllDialogs();
    if (!m_ShopScreen) return;
    if (trip.place == Place::GoldShop) m_ShopScreen->ShowGoldShop(ShopAccessFrom::Rest);
    if (trip.place == Place::ExchangeShop) m_ShopScreen->ShowExchangeShop(ShopAccessFrom::Rest);
    if (trip.place == Place::CrateShop) m_ShopScreen->ShowCrateShop(ShopAccessFrom::Rest);
}

void EventRulesShortcutManager::ShowCampaign(const EventRuleTrip& trip) {
    m_GuiModule->HideAllDialogs();
    using Select = EventRuleTrip::Select;
    // A known mission is selected before the difficulty changes, while the two selections that
    // look for a mission run after it. Keep this order. With Select::Kept, or Select::Mission
    // without a mission, only the difficulty is set and the current selection is left alone.
    if (trip.select == Select::Mission && trip.mission) m_SelectCampaignManager->SelectCampaign(trip.mission, false);
    m_CampaignManager->SetDifficulty(trip.difficulty);
    if (trip.select == Select::Frontier) m_SelectCampaignManager->SetActualCampaign();
    if (trip.select == Select::FirstBelowThreeStars) m_SelectCampaignManager->SetActualCampaignWithLessThenThreeStars();
    // The screen is held directly, not through a menu reference, so it is wrapped as a GUIScreen
    // to reach the second GoTo. A null screen becomes a null reference, which that overload
    // ignores.
    GoTo(Engine::Ref<Tarnwick::Core::GUIScreen>(m_MissionScreen.get()));
}

void EventRulesShortcutManager::ShowModeLocked(const EventRuleTrip& trip) {
    const auto dialog = m_GameModeLockedDialog ? m_GameModeLockedDialog->Value() : nullptr;
    if (!m_GameModesUnlockManager || !dialog) return;
    // The mode to name travels through the unlock manager, so it is written before the dialog is
    // shown. The override flag is cleared with it, so that a value left by another caller does not
    // carry over.
    m_GameModesUnlockManager->requestedGameMode = trip.lockedMode;
    m_GameModesUnlockManager->overrideLocalizations = false;
    // The rules stay open below it.
    m_GuiModule->ShowDialog(dialog);
}

void EventRulesShortcutManager::ShowMissionLocked(const EventRuleTrip& trip) {
    // The trip's difficulty goes along with the mission, and the opener shows its dialog through
    // this manager's module.
    if (m_CampaignShortcuts && trip.mission)
        m_CampaignShortcuts->ShowWhyLocked(trip.mission, trip.difficulty, *m_GuiModule);
}

void EventRulesShortcutManager::ShowCrateInfo(const EventRuleTrip& trip) {
    const auto dialog = m_CrateInfoDialog ? m_CrateInfoDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !trip.crate) return;
    m_DialogCache->SetCrate(trip.crate);
    // The visible dialogs are held weakly, so those already gone are skipped. Collecting the rest
    // into a separate list of strong references keeps them alive through the call and keeps this
    // loop apart from the hiding that changes what is visible.
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> open;
    for (const auto& visible : m_GuiModule->visibleDialogs)
        if (auto shown = visible.Lock()) open.push_back(std::move(shown));
    m_GuiModule->HideAndShowDialogs(open, {dialog});
}

// The reference is resolved at the click, not in Construct. A null reference and a reference
// without a screen both end as a null GUIScreen, which the overload below ignores. TScreen must be
// a complete type derived from GUIScreen, hence the screen headers included above.
template <class TScreen>
void EventRulesShortcutManager::GoTo(const Engine::Ref<Tarnwick::Core::GUIReference<TScreen>>& screen) {
    GoTo(screen ? Engine::Ref<Tarnwick::Core::GUIScreen>(screen->Value().get()) : nullptr);
}

void EventRulesShortcutManager::GoTo(const Engine::Ref<Tarnwick::Core::GUIScreen>& screen) {
    // Checked before the dialogs are hidden, so a missing screen leaves the rules open instead of
    // closing them for nothing.
    if (!screen) return;
    m_GuiModule->HideAllDialogs();
    m_GuiModule->ShowScreen(screen);
}

}  // namespace Kelvo
