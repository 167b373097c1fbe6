#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/DailyTasksDataRaw.h"

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyTask;
class DailyTasks;
class DailyTasksFactory;
class PlayerManager;
class TutorialManager;

/// The data model of the player's record: today's daily tasks, the main task and the others, built anew from
/// each record.
class DailyTasksData : public Tarnwick::Core::DataAccessObject<DailyTasksData, DailyTasksDataRaw> {
public:
    static void Describe(Engine::Type<DailyTasksData>& type) { type.Name("Kelvo::DailyTasksData"); }
    void Construct(Engine::Ref<DailyTasksFactory> factory, Engine::Ref<DailyTasks> dailyTasks,
                   Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// The tasks the tasks screen lists: visible, unclaimed, showable; login tasks first, then the furthest.
    std::vector<Engine::Ref<DailyTask>> GetGuiDailyTasks() const;
    /// One complete task outside the player's data, for the tutorial that teaches claiming.
    std::vector<Engine::Ref<DailyTask>> GetTutorialDailyTasks() const;
    /// Stops every task from counting.
    void DisposeTasks();

    const Engine::Ref<DailyTask>& mainTask() const { return m_MainTask; }
    /// One entry per task of the record, in its order; a task of a type no kind has leaves its entry empty, so
    /// that every other task keeps the place the server knows it by.
    const std::vector<Engine::Ref<DailyTask>>& dailyTasks() const { return m_DailyTasks; }
    /// Seconds until the server's next midnight, when the tasks are dealt again.
    int32_t remainingSeconds() const;

protected:
    void OnLoaded() override;

private:
    Engine::Ref<DailyTasksFactory> m_DailyTasksFactory;
    Engine::Ref<DailyTasks> m_Manager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DailyTask> m_MainTask;
    std::vector<Engine::Ref<DailyTask>> m_DailyTasks;
};

}  // namespace Kelvo
