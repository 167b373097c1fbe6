#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Kelvo {

class PlayerController;

/// Tints the screen's edges in the colour an ability asks for, for as long as it asks: the edges grow in, hold,
/// and fade out over the effect's last second. The player's ability controller asks for it.
class VignetteEffectGui : public Engine::Component {
public:
    static void Describe(Engine::Type<VignetteEffectGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController) { m_PlayerController = std::move(playerController); }

    void FirstInitialize() { EndEffect(); }
    void Initialize();
    void BeforeHide();
    void StartEffect(Engine::Color color, float duration);
    void EndEffect();
    bool running() const;

private:
    void Update() override;
    static float Now();

    Engine::Ref<Engine::CanvasGroup> m_Overlay;
    Engine::Ref<Engine::Image> m_LeftImage;
    Engine::Ref<Engine::Image> m_RightImage;
    Engine::AnimationCurve m_AppearScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<PlayerController> m_PlayerController;
    float m_StartTime = 0;
    float m_EndTime = 0;
    float m_FadeInDuration = 0.4f;
    float m_FadeOutDuration = 1;
};

}  // namespace Kelvo
