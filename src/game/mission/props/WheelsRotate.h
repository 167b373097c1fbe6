#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// A vehicle's wheels, turned by its own motion: all roll by the distance it goes, and the front ones steer into
/// its turns, smoothly.
class WheelsRotate : public Engine::Component {
public:
    static void Describe(Engine::Type<WheelsRotate>& type);

    /// The turn from one forward direction to the next in degrees, positive to the right (about world up).
    static float SignedTurn(Engine::Vector3 from, Engine::Vector3 to);

private:
    void Awake() override;
    void Update() override;

    std::vector<Engine::Ref<Engine::Transform>> m_FrontWheels, m_BackWheels;
    float m_Speed = 1;
    Engine::Vector3 m_LastPos{0};
    Engine::Quaternion m_LastRot{1, 0, 0, 0};
    float m_Total = 0;
    float m_Angle = 0;
};

}  // namespace Kelvo
