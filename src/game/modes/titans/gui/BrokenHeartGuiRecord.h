#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"

namespace Kelvo {

/// The burst of one heart broken on the titan end screen: the heart pops over the heart beside the hearts counter,
/// splits into two halves that fly apart and fade, a glow flares and shrinks, and the count of hearts broken so far
/// grows in where it stood, inside the titan's panel.
class BrokenHeartGuiRecord : public Engine::Component {
public:
    /// How far each half flies.
    static constexpr float kSplit = 250;

    static void Describe(Engine::Type<BrokenHeartGuiRecord>& type);

    /// Plays the burst after `delay` seconds: a pop of 20 frames, then the split over the rest of `animationTime`.
    void Animate(int32_t heartsNumber, float delay, float animationTime, float frameTime);
    void StopAnimations();

private:
    void OnDisable() override { StopAnimations(); }
    void Pop(float frameTime);
    void Split(float duration);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Left;
    Engine::Ref<Engine::Image> m_Right;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_Count;
    std::vector<Engine::Tween> m_Tweens;
};

}  // namespace Kelvo
