#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class BigCardReward;
class CrateReward;

/// One reward out of an opened crate: the big card of the reward, with the crate's own marks over it, its number
/// among the crate's rewards, the guaranteed mark or the bonus mark, which fade in as the card's reveal ends.
class CrateBigReward : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateBigReward>& type) {
        type.Name("Kelvo::CrateBigReward")
            .Base<Engine::Component>()
            .Field("m_BigCardReward", &CrateBigReward::m_BigCardReward)
            .Field("m_TopCanvasGroup", &CrateBigReward::m_TopCanvasGroup)
            .Field("m_Glow", &CrateBigReward::m_Glow)
            .Field("m_BonusPart", &CrateBigReward::m_BonusPart)
            .Field("m_GuaranteedPart", &CrateBigReward::m_GuaranteedPart)
            .Field("m_NumberPart", &CrateBigReward::m_NumberPart)
            .Field("m_NumberText", &CrateBigReward::m_NumberText);
    }

    void Initialize(const Engine::Ref<CrateReward>& crateReward);
    void HideEverythingForAnimation();
    /// Starts the reveal after `delay`; gives its length in seconds.
    float AnimateReward(float dur, float delay);
    void BeforeHide();
    void UpdateRewardAfterItWasClaimed();
    const Engine::Ref<CrateReward>& crateReward() const { return m_CrateReward; }

private:
    void StopOverlay();

    Engine::Ref<BigCardReward> m_BigCardReward;
    Engine::Ref<Engine::CanvasGroup> m_TopCanvasGroup;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::GameObject> m_BonusPart;
    Engine::Ref<Engine::GameObject> m_GuaranteedPart;
    Engine::Ref<Engine::GameObject> m_NumberPart;
    Engine::Ref<Engine::Text> m_NumberText;
    Engine::Ref<CrateReward> m_CrateReward;
    Engine::Tween m_CanvasTween;
};

}  // namespace Kelvo
