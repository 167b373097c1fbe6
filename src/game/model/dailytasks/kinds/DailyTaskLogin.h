#pragma once
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/model/dailytasks/DailyTask.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerManager;
class SettingsManager;

/// Done by being in the menu during a window of the local day: its target is the window's start in minutes
/// after midnight, which is also the count that completes it, and its parameter the window's length. A chain of
/// login tasks shows one window at a time.
class DailyTaskLogin : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskLogin>& type) { type.Name("Kelvo::DailyTaskLogin").Base<DailyTask>(); }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager);

    std::string taskName() const override { return "login" + std::to_string(targetY()); }
    std::string text() const override;
    bool isVisible() const override;
    bool hasGuiProgress() const override { return isCompleted(); }
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;
    void Dispose() override;
    void MenuEntered() override;
    void MenuLeft() override { m_InMenu = false; }
    void ApplicationResumed() override { Evaluate(); }

    /// Completes the task while the menu is shown inside the window.
    void Evaluate();
    /// The window is over.
    bool isOutdated() const;
    /// Whether a minute of the day, with its fraction, lies inside a window; both of its ends are outside.
    static bool IsInWindow(double minute, int32_t start, int32_t length) {
        return minute > start && minute < start + length;
    }

private:
    /// Minutes since local midnight, with their fraction: the check at the window's first minute must pass.
    double minuteOfDay() const;
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    Engine::Task<> WaitForWindow();

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    bool m_InMenu = true;
    bool m_Disposed = false;
    /// Ends the wait for the window when the task goes, so that no wait outlives it.
    Engine::CancellationSource m_Lifetime;
};

}  // namespace Kelvo
