/*
 * Moves the boss in one routine with two stages: a straight approach to the closest point of the
 * path, then an endless walk along it that reverses at each end. StartWanderAround replaces a
 * running routine and StopWanderAround ends it, so at most one walk owns the transform. Both
 * stages advance by frame time and turn the boss through TurnToward.
 */
#include "game/mission/enemies/bosses/arena/ArenaBossMovement.h"

#include <algorithm>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/paths/BezierPath.h"

namespace Kelvo {

using Engine::Ref;
using Engine::Vector3;

KELVO_REGISTER(ArenaBossMovement);

void ArenaBossMovement::Describe(Engine::Type<ArenaBossMovement>& type) {
    type.Name("Kelvo::ArenaBossMovement")
        .Base<Engine::Component>()
        .Field("pathSupplier", &ArenaBossMovement::m_PathSupplier)
        .Field("pathFollowSpeed", &ArenaBossMovement::pathFollowSpeed)
        .Field("rotationSpeed", &ArenaBossMovement::rotationSpeed)
        .Field("waitTimeAtPathEnd", &ArenaBossMovement::waitTimeAtPathEnd);
}

// Stopping first makes a second call a restart: the closest point, the speeds and the look target
// are taken anew.
void ArenaBossMovement::StartWanderAround() {
    StopWanderAround();
    if (!m_MovementRoutine.IsRunning() && m_PathSupplier && m_PathSupplier->GetBezierPath())
        m_MovementRoutine = StartRoutine(PingPongingAlongPath());
}

void ArenaBossMovement::StopWanderAround() {
    if (!m_MovementRoutine.IsRunning()) return;
    StopRoutine(m_MovementRoutine);
    m_MovementRoutine = {};
}

void ArenaBossMovement::TurnToward(Vector3 target, float deltaTime, float speed) {
    Vector3 direction = target - transform().position();
    // The squared length is tested, so 1e-8 means a distance of 0.0001. Closer than that there is
    // no direction to normalize, and the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-8f) return;
    const Engine::Quaternion wanted = Engine::Quaternions::LookRotation(glm::normalize(direction));
    const Engine::Quaternion now = transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit is
    // met within about 0.16 degrees, where the boss snaps to the wanted rotation.
    if (std::abs(glm::dot(now, wanted)) > 0.999999f) {
        transform().SetRotation(wanted);
        return;
    }
    // Limits the turn of one frame: a speed of 90 and a frame of 0.02 s allow 1.8.
    transform().SetRotation(Engine::Quaternions::RotateTowards(now, wanted, speed * deltaTime));
}

Engine::Task<> ArenaBossMovement::PingPongingAlongPath() {
    // Later changes of the fields reach the next start only.
    auto boss = GetComponent<ArenaBoss>();
    const Ref<Engine::Transform> look = boss ? boss->lookTarget() : nullptr;
    const Ref<BezierPath> path = m_PathSupplier->GetBezierPath();
    const float speed = pathFollowSpeed;
    const float turning = rotationSpeed;
    auto position = Engine::New<BezierPathPosition>();
    float direction = 1;
    const Vector3 start = path->EstimateClosestPoint(transform().position(), position, kClosestPointSubdivision);
    const auto turn = [&](float dt) {
        if (look) TurnToward(look->position(), dt, turning);
    };
    for (;;) {
        const float step = speed * static_cast<float>(Engine::Time::deltaTime());
        // Lands exactly on the path once the rest is shorter than one step. With speed 2 and a
        // 0.02 s frame the step is 0.04, so from 0.03 away the boss is set on the point instead of
        // passing it.
        if (step > glm::distance(transform().position(), start)) {
            transform().SetPosition(start);
            break;
        }
        transform().SetPosition(transform().position() + glm::normalize(start - transform().position()) * step);
        turn(static_cast<float>(Engine::Time::deltaTime()));
        co_await Engine::Wait::AfterPhysics();
    }
    for (;;) {
        const float dt = static_cast<float>(Engine::Time::deltaTime());
        // The sign of direction chooses which way the position moves along the path.
        const float overshoot = path->Step(*position, dt * speed * direction);
        if (overshoot > 0) {
            const Vector3 point = path->GetPointPositionOnPath(*position);
            const float distance = glm::distance(transform().position(), point);
            const float fraction = distance > 0 ? std::clamp((1 - overshoot) / distance, 0.f, 1.f) : 1;
            transform().SetPosition(glm::mix(transform().position(), point, fraction));
            // This wait is read from the field at each pause, unlike the copied speeds. The boss
            // does not turn during it, since only the moving frames call turn.
            co_await Engine::Wait::Seconds(waitTimeAtPathEnd);
            direction = -direction;
            continue;
        }
        transform().SetPosition(path->GetPointPositionOnPath(*position));
        turn(dt);
        co_await Engine::Wait::AfterPhysics();
        // A negative result also counts as an end, but here the boss has already been placed and
        // turned for this frame before it waits.
        if (overshoot < 0) {
            co_await Engine::Wait::Seconds(waitTimeAtPathEnd);
            direction = -direction;
        }
    }
}

}  // namespace Kelvo
