#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// One checkpoint's box on the route bar: empty until reached, lit while the player holds there, and checked with
/// a flash when it is cleared.
class CheckpointGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckpointGuiRecord>& type);

    void SetPositionX(float x);
    void Initialize(bool showCheckpoint);
    void ActivateCheckpoint(const Engine::AnimationCurve& activationScaleCurve);
    void FinishCheckpoint();
    void StopAnimations();
    const std::string& boxSprite() const;

private:
    void OnDestroy() override { StopAnimations(); }
    float Frames(float count) const { return count * m_FrameDuration; }

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_CheckpointImage;
    Engine::Ref<Engine::Image> m_MiddleIconImage;
    Engine::Ref<Engine::Image> m_FlashEffectImage;
    float m_FrameDuration = 1.0f / 60;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
