#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The overlay that opens a hero pack's first show: six wings on each side sweep in and out, an explosion goes off,
/// and two texts pop in, settle and leave.
class OfferHeroPackAnimationGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferHeroPackAnimationGui>& type);
    static constexpr int kWings = 6;

    void Initialize() { HideForAnimation(); }
    /// Everything at its start: wings folded, texts small and clear, the explosion hidden.
    void HideForAnimation();
    /// The overlay's run, in frames of `frame` seconds; over 104 frames after the call.
    void PlayAnimation(float frame);
    void StopAnimations();

protected:
    void OnDisable() override { StopAnimations(); }

private:
    void PlayWings(float frame);
    void PlayTexts(float frame);
    void HideWingsAnimation(float frame);
    void HideText(float frame);

    std::vector<Engine::Ref<Engine::Image>> m_LeftWings;
    std::vector<Engine::Ref<Engine::Image>> m_RightWings;
    Engine::Ref<Engine::Text> m_TopText;
    Engine::Ref<Engine::Text> m_BottomText;
    Engine::Ref<Engine::GameObject> m_ExplodeParticles;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
