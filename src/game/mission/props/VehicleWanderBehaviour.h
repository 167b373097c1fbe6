#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// A vehicle that potters about inside an area: it drives to a random point of the box, slowing as it comes
/// near, waits a while and sets off again. It steers only while rolling, best at half speed. The area is the unit
/// cube about its object's origin, sized by that object's scale.
class VehicleWanderBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<VehicleWanderBehaviour>& type);

    /// The most it may turn in a second at a speed: nothing standing, most at half its top speed.
    static float TurnRate(float rotationSpeed, float speed, float maxSpeed);

    bool isMoving = false;
    float remainingTimeToMove = 0;

private:
    void Awake() override;
    void Update() override;
    void PickTarget();
    void Drive(float step);

    float m_RotationSpeed = 45;
    float m_MaxSpeed = 3;
    float m_Acceleration = 1;
    float m_StoppingDistance = 3;
    float m_HaltingDistance = 0.5f;
    Engine::Ref<Engine::Transform> m_WanderArea;
    Engine::Vector2 m_DelayBetweenMoves{2, 5};
    Engine::Ref<Engine::Transform> m_ToMove;
    bool m_PreserveY = true;
    Engine::Vector3 m_TargetPoint{0};
    float m_CurrentSpeed = 0;
};

}  // namespace Kelvo
