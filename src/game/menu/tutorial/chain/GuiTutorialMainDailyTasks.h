#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Kelvo {

class FooterWidget;
class RewardDialog;
class TasksScreen;

/// The chain's last step, right after the claim: the reward dialog (and a level-up it brought) is closed under
/// the pointer, the daily tab shows the player's own tasks again and the guide tells what they are for, until a
/// tap anywhere ends the chain.
class GuiTutorialMainDailyTasks : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialMainDailyTasks>& type) {
        type.Name("Kelvo::GuiTutorialMainDailyTasks").Base<GuiTutorialToMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void DoUpdate() override;

protected:
    std::string m_Id() const override;
    bool m_CanStartRightAfterPrevious() const override { return true; }

private:
    Engine::Task<> Script() override;
    Engine::Task<> CloseRewardDialogAsync();
    Engine::Task<> GetToDailyTasksScreenAsync();
    Engine::Task<> DailyTasksScreenAsync();
    Engine::Task<> CloseLevelUpAsync();

    Engine::Ref<Tarnwick::Core::GUIReference<TasksScreen>> m_TasksScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<FooterWidget>> m_FooterWidget;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    /// A tap is looked for from the guide's line on; the raw touches count, also those the overlays take.
    bool m_CheckingClick = false;
    bool m_Clicked = false;
};

}  // namespace Kelvo
