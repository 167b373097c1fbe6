/*
 * Runs one step of the menu tutorial as a coroutine. Server data, a new login or the end of
 * another step lead to TryStart, which starts Script if the tutorial data allows this step.
 * m_IsRunning ties it together: Until and While give way once it falls, and the step ends by
 * EndTutorial, EndMenuPartOfTutorial or SkipTutorial, each of which clears it.
 */
#include "game/menu/tutorial/chain/GuiTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/RelogEvent.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorial);

void GuiTutorial::Construct(Engine::Ref<TutorialManager> tutorialManager) {
    m_TutorialManager = std::move(tutorialManager);
}

Engine::Task<> GuiTutorial::InitAsync() {
    m_TutorialManager->TutorialStepEnded.Add(this, &GuiTutorial::OnTutorialStepEnded);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &GuiTutorial::OnGetPlayerDataEvent));
    disposables().Add(eventAggregator().Subscribe<RelogEvent>(this, &GuiTutorial::OnReLog));
    m_ConnectedEvent = true;
    TryStart();
    return GameManager::InitAsync();
}

// Can be called repeatedly: a running step is left alone, and without data nothing happens until a
// later event tries again.
void GuiTutorial::TryStart() {
    if (m_IsRunning || !m_TutorialManager->data()) return;
    if (m_TutorialManager->data()->CanRunTutorial(m_Id())) StartTutorial();
}

void GuiTutorial::StartTutorial() {
    Engine::Log::Info("GuiTutorial Started {}", m_Id());
    // Set before the routine starts, since Until and While would otherwise return at once.
    m_IsRunning = true;
    m_GuiTutorialStartTime = static_cast<float>(Engine::Time::unscaledTime());
    StartRoutine(Script());
}

// Returning from a script does not clear m_IsRunning; one of the ending methods has to.
Engine::Task<> GuiTutorial::Script() { co_return; }

void GuiTutorial::OnTutorialStepEnded(std::string idEnded) {
    if (!m_IsRunning) {
        // The end of another step may be the cue for this one, so an idle step first tries to
        // start and is then checked like a running one.
        if (m_CanStartRightAfterPrevious()) TryStart();
        if (!m_IsRunning) return;
    }
    if (TutorialData::IsThisTutorialTheOneOrBeforeTheOne(m_Id(), idEnded)) SkipTutorial();
}

// Passes false, so fresh data never cuts off a running step; only a new login does.
void GuiTutorial::OnGetPlayerDataEvent(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    StartRoutine(StartNextFrame(false));
}

void GuiTutorial::OnReLog(const Engine::Ref<RelogEvent>&) { StartRoutine(StartNextFrame(true)); }

Engine::Task<> GuiTutorial::StartNextFrame(bool skipIfDone) {
    co_await Engine::Wait::NextFrame();
    // An account that has the step done already has no use for its pointer.
    if (skipIfDone && m_IsRunning && m_TutorialManager->data() && m_TutorialManager->data()->GetTutorialValue(m_Id()))
        SkipTutorial();
    // After a skip this asks the data again whether the step may run.
    TryStart();
}

// Gives no reward and tells the manager nothing. The coroutine is not stopped, only its waits are
// released; if it runs on to EndTutorial, that returns early.
void GuiTutorial::SkipTutorial() {
    m_Skipped = true;
    m_IsRunning = false;
    Engine::Log::Info("GuiTutorial Skipped {}", m_Id());
}

void GuiTutorial::EndTutorial() {
    if (!m_IsRunning) return;
    // Cleared before the manager is told, so that a TutorialStepEnded raised from there is not
    // taken as a reason to skip this step.
    m_IsRunning = false;
    Engine::Log::Info("GuiTutorial Ended {}", m_Id());
    m_TutorialManager->EndGuiTutorialStep(m_Id(), m_RewardId());
    GuiTutorialStepCompleteAnalyticEvent();
}

// Passes the start time and the mission on, but no reward id, unlike EndTutorial.
void GuiTutorial::EndMenuPartOfTutorial(int32_t missionId) {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    Engine::Log::Info("GuiTutorial Menu Part Ended {}", m_Id());
    m_TutorialManager->EndGuiTutorialMenuPart(m_Id(), m_GuiTutorialStartTime, missionId);
    GuiTutorialStepCompleteAnalyticEvent();
}

void GuiTutorial::GuiTutorialStepCompleteAnalyticEvent() {
    m_TutorialManager->GuiTutorialStepCompleteAnalyticEvent(m_Id(), m_GuiTutorialStartTime);
}

// Also returns when the step stops, without calling the condition again, so a script must check
// m_IsRunning before acting on the result.
Engine::FrameWait GuiTutorial::Until(std::function<bool()> condition) {
    return Engine::Wait::Until([this, condition = std::move(condition)] { return !m_IsRunning || condition(); });
}

Engine::FrameWait GuiTutorial::While(std::function<bool()> condition) {
    return Engine::Wait::Until([this, condition = std::move(condition)] { return !m_IsRunning || !condition(); });
}

// The lambda lets the interlude see whether the step still runs. With either part missing, the
// task is already complete.
Engine::Task<> GuiTutorial::IsLevelUpAsync(Engine::Ref<PlayerLevelUpDialog> dialog,
                                           Engine::Ref<GuiTutorialOverlays> overlays) {
    if (!dialog || !overlays) return Engine::CompletedTask();
    return overlays->LevelUpInterludeAsync(std::move(dialog), [this] { return m_IsRunning; });
}

void GuiTutorial::OnApplicationQuit() {
    // Lets OnDestroy tell quitting from being destroyed in mid-step, which it logs as an error.
    m_Quitting = true;
    GameManager::OnApplicationQuit();
}

void GuiTutorial::OnDestroy() {
    if (m_IsRunning && m_Quitting)
        Engine::Log::Info("GuiTutorial {} stops with the game", m_Id());
    else if (m_IsRunning)
        Engine::Log::Error("GuiTutorial Paused {} - shouldn't happen", m_Id());
    m_IsRunning = false;
    Disconnect();
    GameManager::OnDestroy();
}

// The flag makes a second call harmless and skips a step that InitAsync never connected.
void GuiTutorial::Disconnect() {
    if (!m_ConnectedEvent) return;
    if (m_TutorialManager) m_TutorialManager->TutorialStepEnded.Remove(this, &GuiTutorial::OnTutorialStepEnded);
    m_ConnectedEvent = false;
}

}  // namespace Kelvo
