#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Kelvo {

class CampaignEndScreen;
class RewardDialog;
class TasksScreen;

/// After the fifth campaign mission: from its end screen to the game modes, where the footer's tasks button
/// unlocks under the pointer, and on to the daily tab, which lists one made-up complete task while the step runs.
/// Claiming it opens the reward dialog; the step's end has the server grant the tutorial's daily-task rewards.
class GuiTutorialClaimDailyTasks : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialClaimDailyTasks>& type) {
        type.Name("Kelvo::GuiTutorialClaimDailyTasks").Base<GuiTutorialToMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    std::string m_Id() const override;
    std::string m_RewardId() const override;

private:
    Engine::Task<> Script() override;
    Engine::Task<> ClaimDailyTasksAsync();
    bool RewardDialogActive() const;

    Engine::Ref<Tarnwick::Core::GUIReference<TasksScreen>> m_TasksScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignEndScreen>> m_EndScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
};

}  // namespace Kelvo
