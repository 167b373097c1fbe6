#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyGoldLastRewardDialog;
class DailyGoldManager;
class GameRewardParsing;
class RewardDialog;
class RewardManagerGui;

/// Shows the day's gold whenever daily gold is claimed, from the gold tab or elsewhere: the portion in the reward
/// dialog, and on the plan's last day the portion with the plan's closing bonus in the last-reward dialog.
class DailyGoldGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<DailyGoldGuiManager>& type) {
        type.Name("Kelvo::DailyGoldGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

private:
    Engine::Ref<Tarnwick::Core::GUIDialog> RewardDialogWindow() const;
    void OnClaimedReward(bool isLastDay);
    void OnClaimedYesterdayReward();
    void ShowPortions(int count, const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyGoldLastRewardDialog>> m_DailyGoldLastRewardDialog;
};

}  // namespace Kelvo
