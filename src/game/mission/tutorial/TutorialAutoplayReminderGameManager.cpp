/*
 * Decides whether a Normal campaign mission played on auto-play gets one timed hint, and then
 * plays it. The check reads the mission, the state of auto-play and the saved completion flag. The
 * routine waits for the HUD, holds back enemy introductions, shows the hint, and undoes both after
 * a fixed time.
 */
#include "game/mission/tutorial/TutorialAutoplayReminderGameManager.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialAutoplayReminderGameManager);

namespace {

constexpr int32_t kFirstReminderMission = 11;
constexpr double kReminderSeconds = 17.5;

}  // namespace

void TutorialAutoplayReminderGameManager::Construct(
    Engine::Optional<Engine::Ref<AutoPlay>> autoPlay,
    Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> introductionControllerEnemy) {
    m_AutoPlay = std::move(autoPlay.value);
    m_IntroductionControllerEnemy = std::move(introductionControllerEnemy.value);
}

std::string TutorialAutoplayReminderGameManager::tutorialId() const {
    return TutorialData::TUT_AUTOPLAY_HINT_TUTORIAL_ID;
}

bool TutorialAutoplayReminderGameManager::CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const {
    const auto campaign = mission.As<CampaignMission>();
    if (!campaign || campaign->activeDifficulty() != CampaignMission::Difficulty::Normal) return false;
    // The bound is inclusive: mission 10 is refused and mission 11 qualifies.
    if (campaign->missionId() < kFirstReminderMission) return false;
    // The injected auto-play wins, and the player controller's own one is asked only when none was
    // injected. With neither, the check fails just as it does for inactive auto-play.
    const auto autoPlay = m_AutoPlay ? m_AutoPlay : (m_PlayerController ? m_PlayerController->autoPlay() : nullptr);
    if (!autoPlay || !autoPlay->isActive()) return false;
    return m_TutorialManager && m_TutorialManager->data() &&
           !m_TutorialManager->data()->completedAutoPlayHintTutorial();
}

Engine::Task<> TutorialAutoplayReminderGameManager::TutorialRoutine() {
    co_await Engine::Wait::Seconds(0.1);
    // The hint belongs on the HUD, so any other current screen, or none, keeps the routine waiting
    // here.
    co_await Engine::Wait::Until([this] {
        const auto screen = m_GuiModule ? m_GuiModule->currentScreen() : Engine::Ref<Tarnwick::Core::GUIScreen>();
        return static_cast<bool>(screen.As<Hud>());
    });
    // This must be paired with the release after the wait, or introductions would stay delayed
    // once the hint is gone.
    if (m_IntroductionControllerEnemy) m_IntroductionControllerEnemy->DelayIntroductionStart(true);
    if (m_Hud) m_Hud->HideAutoplay(false);
    ShowHint("ID_TutorialAutoPlayTempDisableHint");
    co_await Engine::Wait::Seconds(kReminderSeconds);
    if (m_IntroductionControllerEnemy) m_IntroductionControllerEnemy->DelayIntroductionStart(false);
    HideHint();
}

}  // namespace Kelvo
