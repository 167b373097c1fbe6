#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Kelvo {

/// A warning lamp that flashes: its material pulses in the light's colour at the frequency, dimming to `fading`
/// between flashes. Some lamps change their rhythm now and then.
class FlashingLight : public Engine::Component {
public:
    static void Describe(Engine::Type<FlashingLight>& type);

    /// Hands the colour, frequency and fading to the lamp's renderer.
    void ApplyValues();
    /// Draws a new frequency, and schedules the next change while the lamp keeps changing.
    void ChangeFlashingFrequency();
    float flashingFrequency() const { return m_FlashingFrequency; }

private:
    /// After the model has made the lamp's renderer.
    void Start() override;
    void ScheduleChange();

    Engine::Color m_Color{1, 235.f / 255.f, 4.f / 255.f, 1};
    float m_FlashingFrequency = 5;
    float m_Fading = 0.25f;
    bool m_ChangingFlashingFrequency = false;
    Engine::Vector2 m_FlashingFrequencyRange{1, 20};
    Engine::Vector2 m_TimerRange{1, 5};
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
};

}  // namespace Kelvo
