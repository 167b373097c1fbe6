/*
 * Runs the lesson in which the player switches autoplay on. CanStartTutorialCheck picks the
 * mission; TutorialRoutine then turns autoplay off, waits for enough score, shows the hint and
 * overlay, and holds the game paused until autoplay is active. Afterwards it undoes the pause,
 * overlay and hidden control and shows a closing hint for a moment. The constructed dependencies
 * are optional, so they are tested before use.
 */
#include "game/mission/tutorial/TutorialAutoplayGameManager.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/tutorial/overlays/TutorialAutoplayOverlay.h"
#include "game/menu/tutorial/overlays/TutorialOverlay.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/runtime/ScoreManager.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialAutoplayGameManager);

namespace {

// Measured against the score manager's total score, not against a separate count of kills.
constexpr int32_t kKillsBeforeLesson = 5;
constexpr double kDoneHintSeconds = 3.5;

}  // namespace

void TutorialAutoplayGameManager::Construct(
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager,
    Engine::Optional<Engine::Ref<ScoreManager>> scoreManager, Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
    Engine::Optional<Engine::Ref<TutorialAutoplayOverlay>> tutorialAutoplayOverlay) {
    m_UnlockManager = std::move(unlockManager.value);
    m_ScoreManager = std::move(scoreManager.value);
    m_TimeScaler = std::move(timeScaler.value);
    m_TutorialAutoplayOverlay = std::move(tutorialAutoplayOverlay.value);
}

std::string TutorialAutoplayGameManager::tutorialId() const { return TutorialData::TUT_AUTOPLAY_TUTORIAL_ID; }

bool TutorialAutoplayGameManager::CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const {
    const auto campaign = mission.As<CampaignMission>();
    const auto unlocking = m_UnlockManager ? m_UnlockManager->autoPlayLockMission() : Engine::Ref<CampaignMission>();
    // The lesson belongs to the mission right after the unlocking one: if that has display number
    // 4, only number 5 qualifies. A mission outside the campaign, or no known unlocking mission,
    // rules it out.
    if (!campaign || !unlocking || campaign->displayNumber() != unlocking->displayNumber() + 1) return false;
    return m_TutorialManager && m_TutorialManager->data() && !m_TutorialManager->data()->completedAutoPlayTutorial();
}

bool TutorialAutoplayGameManager::m_GotEnoughKills() const {
    // Without a score manager this stays false, and the routine keeps waiting at its first
    // condition.
    return m_ScoreManager && m_ScoreManager->totalScore() >= kKillsBeforeLesson;
}

bool TutorialAutoplayGameManager::AutoPlayActive() const {
    return m_PlayerController && m_PlayerController->autoPlay() && m_PlayerController->autoPlay()->isActive();
}

Engine::Task<> TutorialAutoplayGameManager::TutorialRoutine() {
    if (m_Hud) m_Hud->HideAutoplay(true);
    co_await Engine::Wait::NextFrame();
    // Autoplay has to be off when the lesson begins, or the pause loop below would end at once.
    // AutoPlayActive has already tested the controller and its autoplay, so both can be used here
    // directly.
    if (AutoPlayActive()) m_PlayerController->autoPlay()->SwitchAutoplay();
    co_await Engine::Wait::Until([this] { return m_GotEnoughKills(); });
    ShowHint("ID_TutorialAutoPlayOn");
    co_await Engine::Wait::NextFrame();
    // The overlay is an extra: when it or the GUI module is absent, the pause loop still runs and
    // still waits for the switch.
    if (m_TutorialAutoplayOverlay && m_GuiModule) {
        m_GuiModule->ShowOverlay(m_TutorialAutoplayOverlay.As<Tarnwick::Core::GUIOverlay>());
        m_TutorialAutoplayOverlay->BlinkAutoPlay();
    }
    // The pause is stored again every frame: the first tick after the switch brings the normal scale back.
    while (!AutoPlayActive()) {
        if (m_TimeScaler) m_TimeScaler->SetPaused();
        co_await Engine::Wait::NextFrame();
    }
    // Lifts the pause the loop kept storing, before the closing hint is timed.
    if (m_TimeScaler) m_TimeScaler->UnPause();
    if (m_TutorialAutoplayOverlay && m_GuiModule)
        m_GuiModule->HideOverlay(m_TutorialAutoplayOverlay.As<Tarnwick::Core::GUIOverlay>());
    if (m_Hud) m_Hud->HideAutoplay(false);
    ReplaceHint("ID_TutorialAutoPlayDone");
    co_await Engine::Wait::Seconds(kDoneHintSeconds);
    HideHint();
}

}  // namespace Kelvo
