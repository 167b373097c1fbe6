/*
 * Guides the player from an opened crate to the start of a campaign mission as one coroutine,
 * Script, which awaits one helper after another. The guiding helpers here put up a pointer, a
 * blocker or a line of text, wait until the screen or dialog reaches its next state, and take that
 * overlay down before they return. isRunning() is tested between the helpers, so a stopped step
 * falls through to the closing lines instead of starting the next one. The dialogs are held as
 * menu references and looked up through WindowOf when they are needed, because they open while the
 * script is already under way.
 */
#include "game/menu/tutorial/chain/GuiTutorialUnlockHero.h"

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
#include "game/menu/heroes/unlock/HeroUnlockDialog.h"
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
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/shop/crates/CrateOpenDialog.h"
#include "game/menu/tasks/DailyTaskGuiNotification.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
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
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/developer/DebugActions.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialUnlockHero);

namespace {

constexpr Engine::Vector2 kTeamTextPosition{0.5f, 0.75f};
// The number is the argument to GetCampaign, not a mission id; Script reads the id from the
// mission that comes back.
constexpr int kUnlockHeroMission = 3;
/// The unlock dialog's button may still be settling when first framed; the frame is placed again once, this many
/// frames later.
constexpr int kReaimFrames = 10;

}  // namespace

// Without a menu the two dialog references keep their default value, and only the hero manager is
// stored.
void GuiTutorialUnlockHero::Construct(Engine::Ref<HeroManager> heroManager,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroManager = std::move(heroManager);
    if (!menu.value) return;
    m_CrateOpenDialog = menu.value->Reference<CrateOpenDialog>();
    m_HeroUnlockDialog = menu.value->Reference<HeroUnlockDialog>();
}

std::string GuiTutorialUnlockHero::m_Id() const { return TutorialData::TUTORIAL_GUI_UNLOCK_HERO_ID; }

Engine::Ref<CampaignMission> GuiTutorialUnlockHero::m_Mission() const {
    return m_CampaignManager->GetCampaign(kUnlockHeroMission);
}

Engine::Task<> GuiTutorialUnlockHero::Script() {
    co_await UntilScreenSet();
    // The shop leg is optional. A step that begins on another screen skips the crate, the unlock
    // dialog and the footer pointer, and goes straight on to the quiet unlocks and the game modes.
    if (isRunning() && CurrentScreenIs<ShopScreen>()) co_await NavigateToGameModeAsync();
    if (isRunning()) co_await IsInGameModesScreenAsync();
    if (isRunning()) co_await NavigateToMissionScreenFromGameModeAsync();
    if (isRunning()) co_await IsInMissionScreenAsync();
    if (isRunning()) co_await SelectNextMissionAsync();
    if (isRunning()) co_await UntilMissionDialogIdleAsync();
    if (isRunning()) co_await HighlightTeamAsync();
    if (isRunning()) co_await PointAtPlayAsync(true);
    if (skipped()) m_Overlays->InstantHideAll();
    // The ending is reported on every path, also after a stop or a skip. If GetCampaign gave no
    // mission, the id passed on is 0.
    const auto mission = m_Mission();
    EndMenuPartOfTutorial(mission ? mission->missionId() : 0);
}

// Handles three openings in one pass: a crate that leads to a hero's unlock dialog, a crate
// without a hero, and an unlock dialog that is already up with no crate. crateShown records that
// the blocker is still up, so that it is hidden exactly once whichever way the method goes.
Engine::Task<> GuiTutorialUnlockHero::NavigateToGameModeAsync() {
    const auto crate = WindowOf(m_CrateOpenDialog);
    bool crateShown = false;
    if (isRunning() && IsActive(crate)) {
        m_Overlays->ShowBlocker();
        // The waits run in the order of the crate's own phases: its window settles, then its
        // animation ends, then the unlock dialog replaces it. The last wait looks the dialog up
        // again in every test, because it need not be open when the wait begins.
        co_await While([crate] { return crate->isBusy(); });
        co_await While([crate] { return crate->isAnimating(); });
        // The crate's hero is being unlocked; its dialog comes once the hero's pictures are there.
        co_await While([this, crate] { return crate->unlockingHero() && !IsActive(WindowOf(m_HeroUnlockDialog)); });
        crateShown = true;
    }
    // Looked up only now, since the crate may have opened this dialog during the waits above.
    if (const auto unlock = WindowOf(m_HeroUnlockDialog); isRunning() && IsActive(unlock)) {
        co_await While([unlock] { return unlock->isBusy(); });
        if (isRunning()) co_await Engine::Wait::NextFrame();
        co_await While([unlock] { return unlock->animating(); });
        // The blocker has to go before the pointer asks for a tap on the continue button. The
        // exchange also clears the flag, so with a hero the blocker is hidden here and the later
        // check does nothing; without one, crateShown is still true and the later check hides it.
        if (std::exchange(crateShown, false)) m_Overlays->HideBlocker();
        co_await ContinueHeroUnlockAsync(unlock);
    }
    // Also reached when the step stopped during the waits, so a blocker raised for the crate does
    // not outlive this method.
    if (crateShown) m_Overlays->HideBlocker();
    const auto footer = WindowOf(m_FooterWidget);
    if (!isRunning() || !CurrentScreenIs<ShopScreen>() || !footer) co_return;
    m_Overlays->PointAt(footer->ButtonRectTransform(FooterWidget::kPlayIndex));
    // A busy screen is the sign that the tap on the footer has started the change of screens; the
    // pointer goes then, without waiting for the new screen.
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
}

// Frames the continue button until the dialog turns busy, then waits until its object is inactive,
// so that the footer pointer does not come up while the dialog is still shown.
Engine::Task<> GuiTutorialUnlockHero::ContinueHeroUnlockAsync(Engine::Ref<HeroUnlockDialog> unlock) {
    m_Overlays->PointAt(unlock->continueButtonRectTransform(), false);
    int frames = 0;
    while (isRunning() && !unlock->isBusy()) {
        co_await Engine::Wait::NextFrame();
        // The counter doubles as a flag. It runs 1, 2 and so on up to 10, where the frame is
        // placed again and the counter becomes -1; from then on neither test matches, so the
        // second placing happens once.
        if (frames >= 0) ++frames;
        if (frames == kReaimFrames) {
            m_Overlays->PointAt(unlock->continueButtonRectTransform(), false);
            frames = -1;
        }
    }
    m_Overlays->HidePointer();
    co_await While([unlock] { return unlock->gameObject().activeInHierarchy(); });
}

// The unlocks come before the wait, so they are done even if the game modes screen is not up yet.
// UnlockHeroKeptWatch tests the same list with the same canBeUnlocked() condition to predict what
// a restart will unlock, so the two have to change together.
Engine::Task<> GuiTutorialUnlockHero::IsInGameModesScreenAsync() {
    // The list is taken once: each unlock changes what the roster shows.
    if (isRunning())
        for (const auto& hero : m_HeroManager->visibleHeroes())
            if (hero && hero->canBeUnlocked()) hero->UnlockHero(true);
    co_await Until([this] { return CurrentScreenIs<GameModesScreen>(); });
}

Engine::Task<> GuiTutorialUnlockHero::HighlightTeamAsync() {
    const auto dialog = WindowOf(m_CampaignDialog);
    // Without a dialog there is nothing to frame: the highlight stays null, both waits are skipped
    // and the text is hidden again straight away.
    const auto highlight = dialog ? m_Overlays->Highlight(dialog->heroesRectTransform()) : nullptr;
    m_Overlays->Say(kTeamTextPosition, "ID_ForNewMissionsBestTeam");
    if (highlight) {
        highlight->SetTapToContinue(true, true, 1);
        // The two waits are opposites and their order matters. The first lets the highlight finish
        // coming in; the second ends when it turns busy again, on its way out. Without the first,
        // the second could end at once on the entrance.
        co_await While([highlight] { return highlight->isBusy(); });
        co_await Until([highlight] { return highlight->isBusy(); });
    }
    m_Overlays->HideText();
}

}  // namespace Kelvo
