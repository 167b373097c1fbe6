#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

class BigCardReward;
class GameReward;

/// A big reward card in the bonus look: the card of a reward the player earns on top, with its bonus ribbon.
class BonusBigReward : public Engine::Component {
public:
    static void Describe(Engine::Type<BonusBigReward>& type);

    /// Shows the reward without the hero progress bar.
    void Initialize(Engine::Ref<GameReward> reward);
    void HideEverythingForAnimation();
    float AnimateReward(float dur, float delay);
    void BeforeHide();
    const Engine::Ref<BigCardReward>& bigCard() const { return m_BigCardReward; }

private:
    Engine::Ref<BigCardReward> m_BigCardReward;
};

}  // namespace Kelvo
