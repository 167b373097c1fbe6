#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

/// One band of light that crosses a whole window: the sweeps below it read where the band is and at what angle.
class IEffectGuiController : public Engine::Component {
public:
    static void Describe(Engine::Type<IEffectGuiController>& type) {
        type.Name("Kelvo::IEffectGuiController").Base<Engine::Component>();
    }
    /// Where the band is along its path across the screen, 0 to 1.
    virtual float currentProgress() const = 0;
    virtual float degreeAngle() const = 0;
    bool isEnabled() const { return enabled() && gameObject().activeInHierarchy(); }
};

/// The clock that both controllers run: a progress that wraps from 1 to 0 every `m_TimeSpeed` seconds, only while
/// the controller sits inside a window.
class SweepClock {
public:
    /// Finds the window the controller draws over; without one the clock stands still.
    void Start(const Engine::Component& owner);
    void Advance(float seconds, float timeSpeed);
    void Forget() { m_Window = {}; }
    float progress = 0;

private:
    Engine::Ref<Engine::RectTransform> m_Window;
    std::array<Engine::Vector3, 4> m_Corners{};
};

}  // namespace Kelvo
