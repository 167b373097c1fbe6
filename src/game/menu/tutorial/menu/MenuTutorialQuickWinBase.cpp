/*
 * Provides the two steps that quick-win lessons chain: pressing the mission dialog's free
 * quick-win button on the player's tap, then waiting for the end screen that follows. Both are
 * coroutines that draw through the overlays passed in and ask isRunning() again after their waits,
 * since the lesson can stop while they are suspended.
 */
#include "game/menu/tutorial/menu/MenuTutorialQuickWinBase.h"

#include "framework/gui/module/GUIModule.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/endscreen/CampaignQuickPlayEndScreen.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialQuickWinBase);

namespace {
constexpr Engine::Vector2 kButtonTextPosition{0.5f, 0.185f};
}  // namespace

// The parameters are taken by value because a coroutine outlives the call that starts it;
// references to a caller's temporaries could dangle after the first wait.
Engine::Task<> MenuTutorialQuickWinBase::QuickWinButtonAsync(Engine::Ref<CampaignDialog> dialog,
                                                             Engine::Ref<GuiTutorialOverlays> overlays,
                                                             std::string textId) {
    if (!dialog || !isRunning()) co_return;
    const auto highlight = overlays->Highlight(dialog->quickWinButtonRectTransform());
    if (highlight) highlight->SetTapToContinue(true, false, 0);
    overlays->Say(kButtonTextPosition, textId);
    overlays->PointAt(dialog->quickWinButtonRectTransform());
    dialog->SetQuickWinTutorial();
    // Without a highlight there is no tap to wait for: the player's own press on the button leads on.
    if (!highlight) co_return;
    co_await While([highlight] { return highlight->isOverlayShown(); });
    // A lesson stopped during the wait must not press the button for the player.
    if (!isRunning()) co_return;
    dialog->TutorialClickQuickWin();
    overlays->HideText();
    overlays->HidePointer();
    overlays->HideHighlight();
}

Engine::Task<Engine::Ref<CampaignQuickPlayEndScreen>> MenuTutorialQuickWinBase::UntilQuickPlayEndScreenAsync(
    Engine::Ref<Tarnwick::Core::GUIModule> gui, Engine::Ref<GuiTutorialOverlays> overlays,
    Engine::Ref<PlayerLevelUpDialog> levelUp) {
    overlays->ShowBlocker();
    co_await Until([gui] { return static_cast<bool>(gui->currentScreen().As<CampaignQuickPlayEndScreen>()); });
    const auto end = gui->currentScreen().As<CampaignQuickPlayEndScreen>();
    // The screen was read anew after the wait, so it can be null; the animation wait is then
    // skipped and the caller gets null.
    if (end) co_await While([end] { return end->isAnimating(); });
    overlays->HideBlocker();
    co_await LevelUpIfShownAsync(levelUp, overlays);
    co_return isRunning() ? end : nullptr;
}

}  // namespace Kelvo
