#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

class ArenaBoss;
class BezierPathCreator;

/// Floats the arena boss back and forth along its path while it fights, turned toward its look target, with a
/// pause at each end of the path.
class ArenaBossMovement : public Engine::Component {
public:
    static constexpr int kClosestPointSubdivision = 10;

    static void Describe(Engine::Type<ArenaBossMovement>& type);

    /// Starts from the point of the path nearest to the boss; nothing without a path.
    void StartWanderAround();
    void StopWanderAround();
    bool isMoving() const { return m_MovementRoutine.IsRunning(); }

    const Engine::Ref<BezierPathCreator>& pathSupplier() const { return m_PathSupplier; }
    void pathSupplier(Engine::Ref<BezierPathCreator> supplier) { m_PathSupplier = std::move(supplier); }
    float pathFollowSpeed = 2;
    float rotationSpeed = 90;
    float waitTimeAtPathEnd = 1;

private:
    Engine::Task<> PingPongingAlongPath();
    void TurnToward(Engine::Vector3 target, float deltaTime, float speed);

    Engine::Ref<BezierPathCreator> m_PathSupplier;
    Engine::Routine m_MovementRoutine;
};

}  // namespace Kelvo
