#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelvo {

class BigCardReward;
class GameReward;

/// A big reward card marked as a bonus: the marking fades in at the end of the card's own entrance.
class BonusBigCardReward : public Engine::Component {
public:
    static void Describe(Engine::Type<BonusBigCardReward>& type);

    void Initialize(const Engine::Ref<GameReward>& reward);
    void HideEverythingForAnimation();
    /// Starts the card's entrance after `delay`; gives how long it lasts.
    float AnimateReward(float dur, float delay);
    void UpdateRewardAfterItWasClaimed();
    void BeforeHide();
    /// Kills a running fade of the marking and leaves it fully shown.
    void StopTween();

private:
    Engine::Ref<BigCardReward> m_BigCardReward;
    Engine::Ref<Engine::CanvasGroup> m_BonusCanvasGroup;
    Engine::Tween m_CanvasTween;
};

}  // namespace Kelvo
