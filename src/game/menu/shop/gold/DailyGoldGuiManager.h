#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyGoldManager;
class GameRewardParsing;
class RewardDialog;
class RewardManagerGui;

/// Shows the day's gold whenever daily gold is claimed, from the gold tab or elsewhere: the portion in the reward
/// dialog, and on the plan's last day the portion with the plan's closing bonus.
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
    void OnClaimedReward(bool isLastDay);
    void OnClaimedYesterdayReward();
    void ShowPortions(int count);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
};

}  // namespace Kelvo
