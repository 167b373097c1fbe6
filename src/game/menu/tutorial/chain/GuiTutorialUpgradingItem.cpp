/*
 * Guides the player through a first item upgrade, from the game modes screen over the hero list
 * and the hero's own screen to the item dialog. Script awaits these legs in turn and tests
 * isRunning() before each, so a stopped step goes straight to its ending. The legs share one
 * pattern: wait until the window rests, place the pointer once, wait for the sign that the player
 * has tapped, then hide the pointer. That sign is a busy screen in the hero list and a change in
 * the GUI module's visible dialogs on the hero's screen.
 */
#include "game/menu/tutorial/chain/GuiTutorialUpgradingItem.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/HeroesGuiNotification.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/InsufficientHeroTierDialog.h"
#include "game/menu/dialogs/NotAvailableNotice.h"
#include "game/menu/footer/FooterButton.h"
#include "game/menu/footer/FooterWidget.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/cards/CardDrainTimeline.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/heroes/items/ItemProgressGuiPart.h"
#include "game/menu/heroes/items/ItemUpgradeDialog.h"
#include "game/menu/heroes/items/ItemUpgradeStatGUIRecord.h"
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/list/FilteredHeroGroupGui.h"
#include "game/menu/heroes/list/HeroSelectScreen.h"
#include "game/menu/heroes/records/HeroSelectRecord.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/skills/HeroSkillUpgradeGui.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/heroes/upgrade/HeroPowerGui.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreen.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/tasks/DailyTaskGuiNotification.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/ItemStatistic.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/tables/missions/TutorialConfig.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/developer/DebugActions.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialUpgradingItem);

namespace {

constexpr Engine::Vector2 kWeaponTextPosition{0.5f, 0.815f};
constexpr Engine::Vector2 kUpgradeTextPosition{0.5f, 0.8f};

}  // namespace

// Configurations and menu are both optional. The configurations reference is stored before the
// early return, so it is kept even without a menu, and HeroToShow tests it for null.
void GuiTutorialUpgradingItem::Construct(
    Engine::Ref<HeroManager> heroManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroManager = std::move(heroManager);
    m_ConfigurationsModule = std::move(configurations.value);
    if (!menu.value) return;
    m_HeroSelectScreen = menu.value->Reference<HeroSelectScreen>();
    m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
    m_ItemDetailDialog = menu.value->Reference<ItemDetailDialog>();
}

std::string GuiTutorialUpgradingItem::m_Id() const { return TutorialData::TUTORIAL_GUI_UPGRADING_ITEM_ID; }

Engine::Task<> GuiTutorialUpgradingItem::Script() {
    co_await UntilScreenSet();
    if (isRunning()) co_await UntilGameModesActive();
    // The true asks for the blocker before the lock is shown, so no tap gets through while the
    // button still looks locked.
    if (isRunning()) co_await UnlockFooterButtonAsync(FooterWidget::kHeroesIndex, true);
    if (isRunning()) co_await SelectHeroAsync();
    if (isRunning()) co_await UpgradeItemAsync();
    // The legs hide their own overlays at their usual ends; a skip can cut in at another moment,
    // so everything is cleared at once here. EndTutorial then runs on every path.
    if (skipped()) m_Overlays->InstantHideAll();
    EndTutorial();
}

// Falls back in stages: without a configurations module, a config, a row or a hero for the row's
// value, the first visible hero is used. If the row names a hero that GetHero does not find, for
// example, the front of the roster is framed instead. An empty roster gives null.
Engine::Ref<Hero> GuiTutorialUpgradingItem::HeroToShow() const {
    const auto config = m_ConfigurationsModule ? m_ConfigurationsModule->GetConfig<TutorialConfig>("TutorialConfig")
                                               : Engine::Ref<TutorialConfig>();
    const auto row = config ? config->GetRow(TutorialConfig::Ids::heroIdToPulsate) : nullptr;
    if (auto hero = row ? m_HeroManager->GetHero(row->value()) : nullptr) return hero;
    const auto visible = m_HeroManager->visibleHeroes();
    return visible.empty() ? nullptr : visible.front();
}

Engine::Task<> GuiTutorialUpgradingItem::SelectHeroAsync() {
    if (isRunning()) co_await Engine::Wait::NextFrame();
    const auto list = WindowOf(m_HeroSelectScreen);
    // Without the list this leg ends quietly, and Script still goes on to the upgrade leg while
    // the step runs.
    if (!list) co_return;
    // The pointer is not moved again after it is placed, so scrolling is turned off first;
    // otherwise the record could slide out from under it.
    list->TutorialDisableScroll();
    // The frame is placed once, so the list must have come in and laid out its records first.
    co_await While([this] { return CurrentScreenBusy(); });
    if (isRunning()) co_await Engine::Wait::NextFrame();
    m_Overlays->PointAt(list->GetRectTransform(HeroToShow()));
    // Here a busy screen means that it is being left, which holds only because the wait above let
    // the list's own entrance finish. Without that wait the pointer could vanish as soon as it was
    // placed.
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
}

// The emptiness test must come first, because front() on an empty list is undefined. A dialog of
// another type at the front gives false, so the caller goes on waiting.
bool GuiTutorialUpgradingItem::ItemDialogFirst() const {
    const auto& dialogs = m_GuiModule->visibleDialogs;
    return !dialogs.empty() && dialogs.front().Lock().As<ItemDetailDialog>();
}

// Two taps are guided here, first on the weapon and then on the item dialog's upgrade. Each has
// its own line of text, and both the line and the pointer are removed before the next window is
// awaited.
Engine::Task<> GuiTutorialUpgradingItem::UpgradeItemAsync() {
    co_await While([this] { return CurrentScreenBusy(); });
    const auto heroScreen = WindowOf(m_HeroUpgradeScreen);
    // Tested before anything is shown, so this exit has no overlay to clean up.
    if (!heroScreen || !isRunning()) co_return;
    // Swiping is turned off before the weapon is framed, since the pointer is placed only once.
    heroScreen->TutorialDisableSwipe();
    m_Overlays->PointAt(heroScreen->weaponItemRectTransform());
    m_Overlays->Say(kWeaponTextPosition, "ID_ItemUpgradeIsAvailable");
    co_await Until([this] { return ItemDialogFirst(); });
    m_Overlays->HideText();
    m_Overlays->HidePointer();
    // The dialog is looked up only after it has appeared among the visible ones. Text and pointer
    // are already hidden by then, so the early return leaves neither behind.
    const auto dialog = WindowOf(m_ItemDetailDialog);
    if (!dialog) co_return;
    // The upgrade button is framed only once the dialog has stopped moving, as its place is read a
    // single time.
    co_await While([dialog] { return dialog->isBusy(); });
    m_Overlays->PointAt(dialog->upgradeRectTransform(), false);
    m_Overlays->Say(kUpgradeTextPosition, "ID_UpgradingItemsIncreasePower");
    // The item dialog itself counts as one, so a size of 1 keeps the wait going and a second
    // dialog, making 2, ends it.
    co_await Until([this] { return m_GuiModule->visibleDialogs.size() > 1; });
    m_Overlays->HideText();
    m_Overlays->HidePointer();
    // The second dialog has only just been listed at this point; waiting for the idle state keeps
    // the step from ending in the middle of its opening.
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
}

}  // namespace Kelvo
