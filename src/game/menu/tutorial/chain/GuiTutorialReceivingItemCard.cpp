/*
 * Scripts one tutorial step as a chain of coroutines: Script waits for the right screen, one part
 * explains the card reward, and the next leads out through the continue button. Both parts drive
 * the shared overlays and poll the end screen's flags to learn when to go on. Script asks
 * isRunning between them, because the step can be stopped during a wait. Both of its ways out call
 * EndTutorial.
 */
#include "game/menu/tutorial/chain/GuiTutorialReceivingItemCard.h"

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
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/menu/shell/ScreenCache.h"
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
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/developer/DebugActions.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialReceivingItemCard);

namespace {

// Fractions of the screen, so 0.5 is halfway across.
constexpr Engine::Vector2 kCardTextPosition{0.5f, 0.8f};
/// The frame takes no tap for a moment, so that a tap meant for the rewards does not close it unread.
constexpr double kTapDelaySeconds = 0.5;
// The mission whose Normal win lets the step end at once when the player is not on an end screen.
constexpr int kItemCardMission = 3;

}  // namespace

// Without a menu m_EndScreen stays null, WindowOf gives no window, and Script passes over both
// parts.
void GuiTutorialReceivingItemCard::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_EndScreen = menu.value->Reference<CampaignEndScreen>();
}

std::string GuiTutorialReceivingItemCard::m_Id() const { return TutorialData::TUTORIAL_GUI_RECEIVING_ITEM_CARD_ID; }

// A mission the manager does not find counts as not finished, so Script waits for the end screen
// rather than ending early.
bool GuiTutorialReceivingItemCard::MissionFinished() const {
    const auto mission = m_CampaignManager->GetCampaign(kItemCardMission);
    return mission && mission->finishedNormal();
}

Engine::Task<> GuiTutorialReceivingItemCard::Script() {
    // Where the player is can only be judged once there is a current screen, so this wait has to
    // come before the test below.
    co_await UntilScreenSet();
    // Both halves matter. With mission 3 won and the game modes open, the step ends here. With
    // mission 3 just won and its end screen up, the first half is false and the lesson plays, even
    // though finishedNormal may already be true. With no win yet, the step goes on to wait for the
    // end screen.
    if (!CurrentScreenIs<CampaignEndScreen>() && MissionFinished()) {
        EndTutorial();
        co_return;
    }
    if (isRunning()) co_await Until([this] { return CurrentScreenIs<CampaignEndScreen>(); });
    // Looked up only after the wait, then handed to both parts, so that they work on the same
    // window and hold it across their own waits.
    const auto end = WindowOf(m_EndScreen);
    if (isRunning() && end) co_await HighlightItemCardAsync(end);
    if (isRunning() && end) co_await ContinueClickHighlightAsync(end);
    // A skip can land in any wait, with the blocker, the frame, the text or the pointer still up,
    // so everything is cleared at once before the step is reported as ended.
    if (skipped()) m_Overlays->InstantHideAll();
    EndTutorial();
}

Engine::Task<> GuiTutorialReceivingItemCard::HighlightItemCardAsync(Engine::Ref<CampaignEndScreen> end) {
    // Touches are held off while the rewards come in, so that the player cannot leave before the
    // card has been explained.
    m_Overlays->ShowBlocker();
    // Waiting and animating are separate flags, and both are waited out in this order; with the
    // second alone the wait could pass before the rewards have begun to show.
    co_await While([end] { return end->waitingForAnimation(); });
    co_await While([end] { return end->animatingRewards(); });
    // The blocker must be down before the level-up dialog gets its turn, because the player has to
    // press that dialog's continue button.
    m_Overlays->HideBlocker();
    co_await LevelUpIfShownAsync();
    const auto highlight = m_Overlays->Highlight(end->itemCardRewardRectTransform());
    // Tapping is off while the frame comes in and is switched on further down, once the player has
    // had time to see it.
    if (highlight) highlight->SetTapToContinue(false, false, 0);
    m_Overlays->Say(kCardTextPosition, "ID_ThisIsItemCardUsedToUpgrade");
    if (!highlight) co_return;
    co_await While([highlight] { return highlight->isBusy(); });
    // The half second counts from the moment the frame has settled, not from when it was asked
    // for, so a slow entrance does not use it up.
    co_await Engine::Wait::RealSeconds(kTapDelaySeconds);
    highlight->SetTapToContinue(true, true, 1);
    // Busy meant coming in at the earlier wait; now that taps count, the next time it turns true
    // the frame is closing, and the guide's line goes with it.
    co_await Until([highlight] { return highlight->isBusy(); });
    m_Overlays->HideText();
}

Engine::Task<> GuiTutorialReceivingItemCard::ContinueClickHighlightAsync(Engine::Ref<CampaignEndScreen> end) {
    // The header escape is left at its default, so the profile button can still be pressed beside
    // the continue button.
    m_Overlays->PointAt(end->continueButtonRectTransform());
    // A busy end screen means that the press has taken effect and the screen is on its way out;
    // the pointer is then removed instantly instead of through HidePointer.
    co_await Until([end] { return end->isBusy(); });
    m_Overlays->InstantHidePointer();
}

}  // namespace Kelvo
