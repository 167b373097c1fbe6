#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;
class GrowthFundTier;
class RewardCardGui;
class RewardDialog;
class RewardManagerGui;

/// One tier of the growth fund dialog: its objective with the progress towards it, its reward cards, and the claim
/// button while the tier is the one to claim; a claimed tier fades behind its completed mark.
class GrowthFundRewardGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<GrowthFundRewardGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<RewardDialog>> rewardDialog);

    void Initialize(Engine::Ref<GrowthFundTier> tier);
    void BeforeHide();

    /// The width of one reward card in the row, as the reward card's layout has it.
    static constexpr float kRewardWidth = 170;

private:
    void OnDestroy() override;
    void ShowProgress();
    void ShowRewards();
    void ReturnCards();
    void OnClaimClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::CanvasGroup> m_ProgressCanvasGroup;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressImage;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_CompletedPart;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<Engine::GameObject> m_RewardsParent;
    Engine::Ref<Engine::CanvasGroup> m_RightButtonCanvasGroup;
    Engine::Ref<Engine::Image> m_RightButtonBackground;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<RewardDialog> m_RewardDialog;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<RewardCardGui>> m_Cards;
    Engine::Ref<GrowthFundTier> m_FundTier;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
