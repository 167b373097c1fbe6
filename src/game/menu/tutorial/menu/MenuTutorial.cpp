/*
 * Gives menu lessons their life cycle, with virtual hooks for the parts that differ. InitAsync
 * calls StartCheck at once or when the player's data arrives, and CheckAndStartTutorial starts the
 * lesson if Check() agrees. m_IsRunning ties the rest together: starting raises it, ending lowers
 * it, and the waits give up when it drops.
 */
#include "game/menu/tutorial/menu/MenuTutorial.h"

#include <utility>

#include "engine/tasks/Wait.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/TutorialAnalyticsData.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/start/launcher/GameLauncher.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorial);

void MenuTutorial::Construct(Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher) {
    m_GameLauncher = std::move(gameLauncher.value);
}

Engine::Task<> MenuTutorial::InitAsync() {
    if (m_GameLauncher && m_GameLauncher->playerDataLoaded())
        StartCheck();
    else
        disposables().Add(
            eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &MenuTutorial::OnGetPlayerData));
    return GameManager::InitAsync();
}

// Each further data event calls StartCheck again until isCompleted() is true, so an override has
// to cope with repeated calls.
void MenuTutorial::OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    if (!isCompleted()) StartCheck();
}

void MenuTutorial::CheckAndStartTutorial() {
    if (Check()) StartTutorial();
}

void MenuTutorial::StartTutorial() {
    m_IsRunning = true;
    Report("start");
}

void MenuTutorial::EndTutorial() {
    // An end reached twice (the script's and the scene's) is told once.
    if (!std::exchange(m_IsRunning, false)) return;
    Report("end");
}

void MenuTutorial::Report(const char* status) {
    const std::string name = tutorialId();
    if (name.empty()) return;
    eventAggregator().Publish(Engine::New<MenuTutorialAnalytics::TutorialAnalyticsData>(name, status));
}

// The wait does not tell whether the condition came true or the lesson stopped, so callers test
// isRunning() before acting on the result.
Engine::FrameWait MenuTutorial::Until(std::function<bool()> condition) {
    return Engine::Wait::Until([this, condition = std::move(condition)] { return !m_IsRunning || condition(); });
}

Engine::FrameWait MenuTutorial::While(std::function<bool()> condition) {
    return Engine::Wait::Until([this, condition = std::move(condition)] { return !m_IsRunning || !condition(); });
}

Engine::Task<> MenuTutorial::LevelUpIfShownAsync(Engine::Ref<PlayerLevelUpDialog> levelUp,
                                                 Engine::Ref<GuiTutorialOverlays> overlays) {
    if (m_IsRunning && overlays && IsActive(levelUp))
        co_await overlays->LevelUpInterludeAsync(levelUp, [this] { return m_IsRunning; });
}

}  // namespace Kelvo
