/*
 * Turns the player's daily-task record into live task objects and answers what the task screens
 * ask of them. Each load disposes the tasks of the load before, creates new ones through the
 * factory and links them to their predecessors by place in the record. The list for the screen is
 * filtered and sorted from those tasks on each call, while the tutorial's task is made on the spot
 * and never joins them. Construct has to run before the first load, because loading calls the
 * factory without a check.
 */
#include "game/model/data/progression/DailyTasksData.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/dailytasks/DailyTasksFactory.h"
#include "game/model/dailytasks/kinds/DailyTaskCampaignWins.h"
#include "game/model/dailytasks/kinds/DailyTaskLogin.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyTasksData);

namespace {

bool IsLogin(const DailyTask& task) { return dynamic_cast<const DailyTaskLogin*>(&task) != nullptr; }

/// Login tasks first; then the furthest; at the same progress the higher count, or for none the lower order.
bool ShownBefore(const Engine::Ref<DailyTask>& a, const Engine::Ref<DailyTask>& b) {
    if (IsLogin(*a) != IsLogin(*b)) return IsLogin(*a);
    // Two login tasks count as equal here, so the caller's tie-break on their places decides
    // between them.
    if (IsLogin(*a)) return false;
    if (a->progress() != b->progress()) return a->progress() > b->progress();
    // A task with nothing to reach is done with no count: beside a done task with a count, the count decides both
    // ways, so that the order stays one and the sort stays sound.
    if (a->current() != 0 || b->current() != 0) return a->current() > b->current();
    return a->guiOrder() < b->guiOrder();
}

}  // namespace

void DailyTasksData::Construct(Engine::Ref<DailyTasksFactory> factory, Engine::Ref<DailyTasks> dailyTasks,
                               Engine::Ref<PlayerManager> playerManager,
                               Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_DailyTasksFactory = std::move(factory);
    m_Manager = std::move(dailyTasks);
    m_PlayerManager = std::move(playerManager);
    m_TutorialManager = std::move(tutorialManager.value);
    m_Localization = std::move(localization.value);
}

void DailyTasksData::DisposeTasks() {
    // The main task is null before the first load or when the factory makes none, and the list can
    // hold null entries, hence both checks.
    if (m_MainTask) m_MainTask->Dispose();
    for (const Engine::Ref<DailyTask>& task : m_DailyTasks)
        if (task) task->Dispose();
}

void DailyTasksData::OnLoaded() {
    // The old tasks are disposed while the members still refer to them; after the assignments
    // below they could no longer be reached from here.
    DisposeTasks();
    m_MainTask = m_DailyTasksFactory->Create("main");
    // A record without a main task is replaced by a default one, so Init gets a record to read
    // either way.
    if (m_MainTask) m_MainTask->Init(raw().mainTask ? raw().mainTask : Engine::New<DailyTaskDataRaw>(), {});
    m_DailyTasks.clear();
    for (const Engine::Ref<DailyTaskDataRaw>& record : raw().commonTasks) {
        Engine::Ref<DailyTask> task = record ? m_DailyTasksFactory->Create(record->taskType) : nullptr;
        if (task) {
            // The predecessor is an index into the tasks built so far, so a task can only follow
            // an earlier one. For the third record the list holds two tasks: 0 or 1 links to one
            // of them, while -1 or 2 leaves it without a predecessor.
            const int32_t before = record->predecessor;
            Engine::Ref<DailyTask> predecessor;
            if (before >= 0 && before < static_cast<int32_t>(m_DailyTasks.size())) {
                predecessor = m_DailyTasks[static_cast<size_t>(before)];
                if (predecessor) predecessor->SetSuccessor(task);
            }
            task->Init(record, predecessor);
        }
        // Null is pushed as well; skipping it would shift the later places and make the
        // predecessor indexes point at the wrong tasks.
        m_DailyTasks.push_back(task);
    }
}

std::vector<Engine::Ref<DailyTask>> DailyTasksData::GetGuiDailyTasks() const {
    // Paired with their places, so that tasks that compare equal keep the server's order.
    std::vector<std::pair<Engine::Ref<DailyTask>, size_t>> shown;
    for (const Engine::Ref<DailyTask>& task : m_DailyTasks)
        if (task && task->isVisible() && !task->isClaimed() && task->canBeShownToPlayer())
            shown.emplace_back(task, shown.size());
    // This sort is not stable by itself. Both directions of ShownBefore are asked, and only when
    // neither holds does the smaller place win.
    std::ranges::sort(shown, [](const auto& a, const auto& b) {
        if (ShownBefore(a.first, b.first)) return true;
        if (ShownBefore(b.first, a.first)) return false;
        return a.second < b.second;
    });
    std::vector<Engine::Ref<DailyTask>> tasks;
    for (auto& [task, place] : shown) tasks.push_back(std::move(task));
    return tasks;
}

std::vector<Engine::Ref<DailyTask>> DailyTasksData::GetTutorialDailyTasks() const {
    auto record = Engine::New<DailyTaskDataRaw>();
    // Count and target are both 5, so the task stands at 5 of 5, already complete.
    record->targetX = 5;
    record->current = 5;
    record->taskType = "winCampaign";
    std::vector<Engine::Ref<GameReward>> rewards;
    if (m_TutorialManager) rewards = m_TutorialManager->dailyTaskRewards();
    for (const Engine::Ref<GameReward>& reward : rewards) reward->SetMinimalReward();
    auto task = Engine::New<DailyTaskWinCampaign>();
    task->ConstructTutorial(record, std::move(rewards), m_Manager, m_Localization);
    return {task};
}

int32_t DailyTasksData::remainingSeconds() const {
    // Without a player manager or a clock the result is 0, the same as at midnight itself.
    const auto& clock = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return clock ? clock->timeTillMidnight() : 0;
}

}  // namespace Kelvo
