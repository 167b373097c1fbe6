#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

/// A prop that drifts and sways about where it was placed: now and then it glides to a random place within reach
/// and a small random tilt. A new move may start before the last has ended.
class RandomAmbientMovement : public Engine::Component {
public:
    static void Describe(Engine::Type<RandomAmbientMovement>& type);

private:
    void Start() override;
    Engine::Task<> Drift();
    void MoveOnce();

    Engine::Vector3 m_StartPosition{0};
    Engine::Quaternion m_startRotation{1, 0, 0, 0};
    Engine::Vector2 m_RotationFrequency{1, 1};
    float m_MaxDistance = 3;
    float m_MaxRotatio = 10;
    float m_TweenTime = 1;
};

/// Turns its object at a steady rate about its own axes, in degrees a second.
class Rotation : public Engine::Component {
public:
    static void Describe(Engine::Type<Rotation>& type);

private:
    void Update() override;

    Engine::Vector3 m_RotationSpeedInAxis{0};
};

}  // namespace Kelvo
