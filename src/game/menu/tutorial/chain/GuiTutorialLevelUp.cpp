#include "game/menu/tutorial/chain/GuiTutorialLevelUp.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialLevelUp);

namespace {

constexpr Engine::Vector2 kLevelUpTextPosition{0.5f, 0.66f};
/// The guide speaks first; the pointer follows once the line has been read a moment.
constexpr double kPointerDelaySeconds = 0.6;

}  // namespace

std::string GuiTutorialLevelUp::m_Id() const { return TutorialData::TUTORIAL_GUI_LEVEL_UP_ID; }

bool GuiTutorialLevelUp::LevelUpDialogBusy() const {
    const auto dialog = WindowOf(m_PlayerLevelUpDialog);
    return dialog && dialog->isBusy();
}

bool GuiTutorialLevelUp::ScreenAtRest() const {
    if (!m_GuiModule->currentScreen() || CurrentScreenBusy() || !m_GuiModule->isScreenStateMachineInIdleState())
        return false;
    const auto end = m_GuiModule->currentScreen().As<CampaignEndScreen>();
    return !end || (!end->waitingForAnimation() && !end->animating() && !end->animatingRewards());
}

Engine::Task<> GuiTutorialLevelUp::Script() {
    co_await UntilScreenSet();
    const auto details = m_PlayerDetailManager ? m_PlayerDetailManager->data() : Engine::Ref<PlayerDetailData>();
    // A level gained in the mission just played is still to be celebrated: its dialog is what the step is for.
    if (!details || (details->levelNumber() >= 2 && !LevelUpPending())) {
        EndTutorial();
        co_return;
    }
    if (isRunning()) co_await IsPlayerLevelUpAsync();
    if (isRunning() && LevelUpDialogActive()) co_await LevelUpTutorialAsync();
    if (skipped()) m_Overlays->InstantHideAll();
    EndTutorial();
}

Engine::Task<> GuiTutorialLevelUp::IsPlayerLevelUpAsync() {
    m_Overlays->ShowBlocker();
    // The end screen adds the mission's rewards once it has presented them, and it has no header to celebrate the
    // level they bring. Once it stands still with no level to celebrate, none will come, and the blocker must not
    // hold the player for good.
    co_await Until([this] { return LevelUpDialogActive() || ScreenAtRest(); });
    if (isRunning() && !LevelUpDialogActive() && LevelUpPending()) co_await CelebrateMissedLevelUpAsync();
    m_Overlays->HideBlocker();
    co_await While([this] { return LevelUpDialogBusy(); });
}

Engine::Task<> GuiTutorialLevelUp::CelebrateMissedLevelUpAsync() {
    const auto dialog =
        m_PlayerLevelUpDialog ? co_await m_PlayerLevelUpDialog->GetValueAsync() : Engine::Ref<PlayerLevelUpDialog>();
    if (!dialog || !isRunning()) co_return;
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    if (!isRunning()) co_return;
    if (!LevelUpDialogActive()) m_GuiModule->ShowDialog(dialog);
    co_await Until([this] { return LevelUpDialogActive(); });
}

Engine::Task<> GuiTutorialLevelUp::LevelUpTutorialAsync() {
    const auto dialog = WindowOf(m_PlayerLevelUpDialog);
    if (!dialog) co_return;
    m_Overlays->ShowBlocker();
    if (isRunning()) co_await Engine::Wait::NextFrame();
    co_await While([dialog] { return dialog->animatingLevelUp(); });
    m_Overlays->Say(kLevelUpTextPosition, "ID_PlayingCampaignLevelsUp");
    if (isRunning()) co_await Engine::Wait::RealSeconds(kPointerDelaySeconds);
    m_Overlays->HideBlocker();
    m_Overlays->PointAt(dialog->continueButtonRectTransform(), false);
    co_await Until([dialog] { return dialog->isBusy(); });
    m_Overlays->HidePointer();
    m_Overlays->HideText();
    co_await While([dialog] { return dialog->isBusy(); });
}

}  // namespace Kelvo
