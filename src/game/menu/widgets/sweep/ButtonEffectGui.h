#pragma once
#include "engine/scene/Component.h"
#include "game/menu/widgets/sweep/LightSweep.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// The light sweep of one button, in step with the window's controller: buttons nearer the screen's lower left
/// light up first, and the band waits beyond each button's edge between passes.
class ButtonEffectGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonEffectGui>& type) {
        type.Name("Kelvo::ButtonEffectGui")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &ButtonEffectGui::m_RectTransform)
            .Field("m_EffectImage", &ButtonEffectGui::m_EffectImage)
            .Field("m_Left", &ButtonEffectGui::m_Left)
            .Field("m_Right", &ButtonEffectGui::m_Right)
            .Field("m_Offset", &ButtonEffectGui::m_Offset);
    }
    const SweepFollower& sweep() const { return m_Sweep; }

private:
    void OnEnable() override { m_Sweep.Enable(*this, m_EffectImage); }
    void OnDisable() override { m_Sweep.Disable(); }
    void Update() override;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_EffectImage;
    float m_Left = -0.56f;
    float m_Right = 0.56f;
    float m_Offset = 0.1f;
    SweepFollower m_Sweep;
};

}  // namespace Kelvo
