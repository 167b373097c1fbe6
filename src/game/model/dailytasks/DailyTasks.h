#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
class ServerCommand;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyTask;
class DailyTasksData;
class MenuEntered;
class MenuLeft;
class NotificationManager;
class PlayerManager;

/// The day's tasks: built from every player-data reply, counted on the device, told to the server as buffered
/// commands. The server deals a new day's tasks at its midnight, when the player data is loaded again.
class DailyTasks : public Tarnwick::Core::GameManager, public IKelvoDataManager, public INotificationScheduler {
public:
    static void Describe(Engine::Type<DailyTasks>& type);
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    Engine::Task<> InitAsync() override;
    /// Takes the reply's "dailyTasks" section; a reply without one keeps the tasks.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    /// The notification of the next login window of the day, if any.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;
    void Dispose() override;

    /// Tells the server of a task's count: by its place in the list, or -1 for the main task.
    void Increment(DailyTask& task, int32_t value);
    void Claim(DailyTask& task);
    void FireNotificationUpdate() { NotificationUpdated.Raise(); }
    /// Tells the bus of a task's deed, for those who watch the tasks, analytics among them.
    void Publish(const Engine::Ref<Engine::Object>& event) { eventAggregator().Publish(event); }
    /// The tasks that can be claimed now, the main task among them.
    int32_t claimableCount() const;
    /// The picture the main task's record shows: the hero of its first hero card; none when the roster lacks it.
    std::vector<std::string> GetMainTaskDependencies() const;

    const Engine::Ref<DailyTasksData>& data() const { return m_Data; }

    Engine::Event<> DailyTasksIncrement;
    Engine::Event<> DailyTaskClaimed;
    /// The number of claimable tasks may have changed.
    Engine::Event<> NotificationUpdated;

private:
    /// The place the server knows the task by; none for a task outside the list.
    std::optional<int32_t> TaskId(const DailyTask& task) const;
    /// Names the server day of the tasks in a command for one of them.
    void NameTheDay(Tarnwick::Core::ServerCommand& command) const;
    void OnMenuEntered(const Engine::Ref<MenuEntered>& event);
    void OnMenuLeft(const Engine::Ref<MenuLeft>& event);
    void OnApplicationPause(bool paused) override;

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DailyTasksData> m_Data;
};

}  // namespace Kelvo
