/*
 * Manages the day's tasks between player data, server, menu and notifications. InitAsync creates
 * the task data and joins the player manager's hub, after which each reply with player data
 * reloads the tasks. A task reports its progress and claims back here, where they become buffered
 * commands naming the task's id and day, followed by signals for listeners. Menu and resume events
 * are passed on to the tasks in the list, and the login tasks supply the next local notification.
 */
#include "game/model/dailytasks/DailyTasks.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/menu/notifications/LocalNotification.h"
#include "game/menu/notifications/NavigationStrings.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTasksFactory.h"
#include "game/model/dailytasks/kinds/DailyTaskLogin.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/CommandText.h"
#include "game/start/server/commands/objectives/ObjectiveCommands.h"

namespace Kelvo {

KELVO_REGISTER(DailyTasks);

void DailyTasks::Describe(Engine::Type<DailyTasks>& type) {
    type.Name("Kelvo::DailyTasks").Base<Tarnwick::Core::GameManager>().Interface<INotificationScheduler>();
}

void DailyTasks::Construct(Engine::Ref<Engine::Container> container,
                           Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                           Engine::Ref<PlayerManager> playerManager,
                           Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_DiContainer = std::move(container);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_NotificationManager = std::move(notificationManager.value);
    m_Localization = std::move(localization.value);
}

Engine::Task<> DailyTasks::InitAsync() {
    const auto factory = Engine::New<DailyTasksFactory>(m_DiContainer);
    // The data has to exist before the hub and the menu events are joined, because
    // ProcessPlayerData and the menu handlers use it without a null check.
    m_Data = m_DiContainer->Create<DailyTasksData>(factory, Engine::Ref<DailyTasks>(this));
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(eventAggregator().Subscribe<MenuEntered>(this, &DailyTasks::OnMenuEntered));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, &DailyTasks::OnMenuLeft));
    if (m_NotificationManager)
        m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(Engine::Ref<DailyTasks>(this)));
    co_await GameManager::InitAsync();
}

void DailyTasks::Dispose() {
    // The data is still null when the manager is disposed before InitAsync has run.
    if (m_Data) m_Data->DisposeTasks();
    if (m_NotificationManager) m_NotificationManager->UnregisterScheduler(this);
    GameManager::Dispose();
}

void DailyTasks::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without player data leaves the current tasks as they are.
    if (reply && reply->playerData) m_Data->Load(reply->playerData->dailyTasks);
}

// The server knows a task by its position in the day's list: the third task is 2, and the main
// task, which is kept apart from the list, is -1. The search compares object identity, so an equal
// task that is not in the list, such as a tutorial one, has no id.
std::optional<int32_t> DailyTasks::TaskId(const DailyTask& task) const {
    if (task.isMain()) return -1;
    if (!m_Data) return std::nullopt;
    const auto& tasks = m_Data->dailyTasks();
    const auto at =
        std::ranges::find_if(tasks, [&task](const Engine::Ref<DailyTask>& own) { return own.get() == &task; });
    if (at == tasks.end()) return std::nullopt;
    return static_cast<int32_t>(at - tasks.begin());
}

void DailyTasks::NameTheDay(Tarnwick::Core::ServerCommand& command) const {
    // The tasks are those of the day they were dealt for, also when the batch reaches the server after midnight.
    command.postData["day"] = CommandText::Int(m_Data->raw().day);
}

void DailyTasks::Increment(DailyTask& task, int32_t value) {
    const auto taskId = TaskId(task);
    // A task without an id sends nothing and raises no signal, though its own record has already
    // changed.
    if (!taskId) return;
    auto command = Engine::New<UpdateDailyTaskCommand>(*taskId, value, task.taskType());
    NameTheDay(*command);
    m_ServerModule->BufferAction(command);
    DailyTasksIncrement.Raise();
}

void DailyTasks::Claim(DailyTask& task) {
    const auto taskId = TaskId(task);
    if (!taskId) return;
    // This constructor takes the type before the id, the reverse of the update command's order.
    auto command = Engine::New<ClaimDailyTaskCommand>(task.taskType(), *taskId);
    NameTheDay(*command);
    m_ServerModule->BufferAction(command);
    DailyTaskClaimed.Raise();
    // DailyTask::Claim marks the record before it calls here, so listeners that read
    // claimableCount no longer find this task in it.
    NotificationUpdated.Raise();
}

int32_t DailyTasks::claimableCount() const {
    if (!m_Data) return 0;
    int32_t count = 0;
    const auto& main = m_Data->mainTask();
    // The main task is not part of the list walked below, so it is counted on its own.
    if (main && main->isCompleted() && !main->isClaimed()) ++count;
    // Every task of the day's list counts, also one the screen does not show.
    for (const Engine::Ref<DailyTask>& task : m_Data->dailyTasks())
        if (task && task->isCompleted() && !task->isClaimed()) ++count;
    return count;
}

std::vector<std::string> DailyTasks::GetMainTaskDependencies() const {
    const auto main = m_Data ? m_Data->mainTask() : nullptr;
    if (!main) return {};
    // The first card reward that leads to a hero decides, and later ones are not looked at. The
    // result therefore holds one texture key or is empty.
    for (const Engine::Ref<GameReward>& reward : main->rewards()) {
        const auto card = reward.As<GameRewardCard>();
        if (const auto hero = card ? card->hero() : nullptr) return {hero->textureAsset().key};
    }
    return {};
}

void DailyTasks::OnMenuEntered(const Engine::Ref<MenuEntered>&) {
    // Other features hear the menu's events too; a task's fault must not keep it from them.
    PostedValues::Guarded("DailyTasks.MenuEntered", [this] {
        for (const Engine::Ref<DailyTask>& task : m_Data->dailyTasks())
            if (task) task->MenuEntered();
    });
}

void DailyTasks::OnMenuLeft(const Engine::Ref<MenuLeft>&) {
    PostedValues::Guarded("DailyTasks.MenuLeft", [this] {
        for (const Engine::Ref<DailyTask>& task : m_Data->dailyTasks())
            if (task) task->MenuLeft();
    });
}

void DailyTasks::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters, and it may come before InitAsync has created the
    // data.
    if (paused || !m_Data) return;
    Engine::Log::Info("DailyTasks: ApplicationResumed");
    for (const Engine::Ref<DailyTask>& task : m_Data->dailyTasks())
        if (task) task->ApplicationResumed();
}

// Gives at most one request, for the next login reward still to come today by the server's local
// time of day. Without task data or server time there is none.
std::vector<Engine::Ref<LocalNotification>> DailyTasks::GetNotificationRequests() {
    if (!m_Data || !m_PlayerManager->serverTime()) return {};
    // The time of day is turned from seconds into minutes, the unit of a login task's target:
    // 36000 seconds become minute 600.
    const double minuteOfDay = m_PlayerManager->serverTime()->localDayTime() / 60.0;
    for (const Engine::Ref<DailyTask>& head : m_Data->dailyTasks()) {
        // Looks for the head of a chain of login tasks. One whose predecessor is also a login task
        // is skipped, since the walk from its head reaches it.
        if (!head || !head.Is<DailyTaskLogin>() || (head->predecessor() && head->predecessor().Is<DailyTaskLogin>()))
            continue;
        for (Engine::Ref<DailyTask> task = head; task && task.Is<DailyTaskLogin>(); task = task->successor()) {
            // Passes over windows that have already opened. At minute 600 with targets 480, 720
            // and 1080, the 480 is skipped and 720 is taken, so the notice is set (720 - 600) * 60
            // = 7200 seconds ahead. The first match ends the search, so the targets in a chain
            // need to rise for it to be the nearest. A chain with no match lets the outer loop go
            // on.
            if (task->target() < minuteOfDay) continue;
            // The device's time to the millisecond, as the time of day is: whole seconds would bring the notice
            // up to a second before its window opens.
            const auto localNow =
                Engine::DateTime::FromSeconds(static_cast<double>(Engine::Calendar::gameMilliseconds()) / 1000.0 +
                                              Tarnwick::Core::TimeTools::GetUtcOffset());
            // Without localization the text ids themselves serve as headline and description.
            const auto key = [this](const char* id) { return m_Localization ? m_Localization->Localize(id) : id; };
            return {Engine::New<LocalNotification>(NotificationType::DailyTaskLoginReward,
                                                   key("ID_NotificationHeadlineLoginReward"),
                                                   key("ID_NotificationDescriptionLoginReward"),
                                                   localNow.AddSeconds((task->target() - minuteOfDay) * 60.0),
                                                   NavigationStrings::ShowDailyTasksScreen(), std::string())};
        }
    }
    return {};
}

}  // namespace Kelvo
