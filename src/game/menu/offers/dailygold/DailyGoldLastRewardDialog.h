#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/tween/RealTimeTweens.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyGoldInfoDialog;
class GameReward;
class HeroEvolveManager;
class HeroUnlockManager;
class RewardManagerGui;

/// The close of a daily-gold plan: the last day's portion and the plan's closing bonus revealed as big cards, the
/// second in the bonus look, granted once at the second card's reveal, the close or the hide, with a way back to the
/// plans.
class DailyGoldLastRewardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<DailyGoldLastRewardDialog>& type);
    void Construct(Engine::Ref<RewardManagerGui> rewardManagerGui,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager,
                   Engine::Optional<Engine::Ref<DailyGoldInfoDialog>> infoDialog);

    static constexpr float kFrame = 1.f / 60.f;
    static constexpr int kStaggerFrames = 13, kCardsPerRow = 2, kBonusIndex = 1;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// A card in view with its reveal.
    struct LiveCard {
        int index;
        std::function<float(float, float)> reveal;
    };
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    std::vector<LiveCard> LiveCards() const;
    void HideForReveal();
    void Reveal();
    void StopReveal();
    void FillLiveCards();
    void OnShowMe();
    void OnClose();
    void OnHeroUnlocked();

    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Button> m_ShowMeButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;
    Engine::Ref<DailyGoldInfoDialog> m_DailyGoldInfoDialog;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    bool m_ReadyToAnimate = false;
    bool m_Shown = false;
    Engine::RealTimeTweens m_TweenList;
};

}  // namespace Kelvo
