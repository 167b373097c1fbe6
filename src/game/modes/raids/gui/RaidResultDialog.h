#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FinishRaidAction;
class GameReward;
class RaidHeroSlotGui;
class RaidManager;
class RewardCardGui;

/// The outcome of a claimed or rushed raid as the server decided it: success or failure, the heroes who went and
/// the rewards, revealed one after another. It waits for the server's answer when it opens before it, and grants
/// the rewards on the device once, when the reveal ends or the dialog closes. A won raid offers, for a watched ad,
/// the hero card the server named and the bucks once more, each while the day's ads allow it.
class RaidResultDialog : public Tarnwick::Core::GUIDialog {
public:
    static constexpr float kRevealSeconds = 0.5f;

    static void Describe(Engine::Type<RaidResultDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator);

    const std::vector<Engine::Ref<GameReward>>& shownRewards() const { return m_Rewards; }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitializeData(bool waitingForResponse);
    void InitializeSuccessFailure(bool isSuccess);
    void InitializeHeroes();
    void InitializeRewards();
    void InitializeAdRewards();
    /// The won bucks an ad can double; none when there are none or the ad doubled them already.
    Engine::Ref<GameReward> DoublableBucks() const;
    void OnRewardsChanged();
    void OnHeroCardAdClicked();
    void OnDoubleBucksAdClicked();
    void StartAnimation();
    void StopAnimations();
    void OnRaidFinished(const Engine::Ref<FinishRaidAction>& finished);
    void OnCloseClicked();

    Engine::Ref<Engine::GameObject> m_WaitingPart;
    Engine::Ref<Engine::GameObject> m_ResultPart;
    Engine::Ref<Engine::CanvasGroup> m_ResultGroup;
    Engine::Ref<Engine::Text> m_ResultText;
    Engine::Ref<Engine::Image> m_Glow;
    std::vector<Engine::Ref<RaidHeroSlotGui>> m_Slots;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::GameObject> m_EmptyRewards;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_AdPart;
    Engine::Ref<Engine::GameObject> m_HeroCardAd;
    Engine::Ref<RewardCardGui> m_HeroCard;
    Engine::Ref<Engine::Button> m_HeroCardAdButton;
    Engine::Ref<Engine::GameObject> m_DoubleBucksAd;
    Engine::Ref<Engine::Text> m_DoubleBucksAmount;
    Engine::Ref<Engine::Button> m_DoubleBucksAdButton;

    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::DisposableBag m_Subscriptions;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Tween> m_TweenList;
    bool m_Connected = false;
};

}  // namespace Kelvo
