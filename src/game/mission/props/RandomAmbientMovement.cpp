/*
 * Gives props idle motion in two ways. RandomAmbientMovement records its pose in Start, then Drift
 * loops without end, waiting and calling MoveOnce, which tweens to a random pose about the
 * recorded one. Rotation instead adds a small turn to its object each frame.
 */
#include "game/mission/props/RandomAmbientMovement.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"

namespace Kelvo {

KELVO_REGISTER(RandomAmbientMovement);
KELVO_REGISTER(Rotation);

void RandomAmbientMovement::Describe(Engine::Type<RandomAmbientMovement>& type) {
    type.Name("Kelvo::RandomAmbientMovement")
        .Base<Engine::Component>()
        .Field("rotationFrequency", &RandomAmbientMovement::m_RotationFrequency)
        .Field("maxDistance", &RandomAmbientMovement::m_MaxDistance)
        .Field("maxRotation", &RandomAmbientMovement::m_MaxRotatio)
        .Field("tweenTime", &RandomAmbientMovement::m_TweenTime);
}

void RandomAmbientMovement::Start() {
    m_StartPosition = transform().position();
    m_startRotation = transform().rotation();
    StartRoutine(Drift());
}

Engine::Task<> RandomAmbientMovement::Drift() {
    auto& random = Engine::Random::Shared();
    for (;;) {
        // The range is used as seconds between moves, not as a rate: (2, 4) waits 2 to 4 seconds.
        co_await Engine::Wait::Seconds(random.Range(m_RotationFrequency.x, m_RotationFrequency.y));
        MoveOnce();
    }
}

void RandomAmbientMovement::MoveOnce() {
    auto& random = Engine::Random::Shared();
    // Measured from the start pose and not the current one, so each target lies within
    // m_MaxDistance of it, however many moves came before.
    const Engine::Vector3 place = m_StartPosition + random.insideUnitSphere() * m_MaxDistance;
    const Engine::Quaternion tilt =
        m_startRotation * Engine::Quaternions::AngleAxis(random.Range(0.f, m_MaxRotatio), random.onUnitSphere());
    Engine::Transform& moved = transform();
    Engine::Tween::To(
        this, [&moved] { return moved.position(); }, [&moved](Engine::Vector3 at) { moved.SetPosition(at); }, place,
        m_TweenTime);
    Engine::Tween::To(
        this, [&moved] { return moved.rotation(); }, [&moved](Engine::Quaternion turn) { moved.SetRotation(turn); },
        tilt, m_TweenTime);
}

void Rotation::Describe(Engine::Type<Rotation>& type) {
    type.Name("Kelvo::Rotation")
        .Base<Engine::Component>()
        .Field("rotationSpeedInAxis", &Rotation::m_RotationSpeedInAxis);
}

void Rotation::Update() {
    // Multiplying on the right turns about the object's own axes; on the left it would be the
    // parent's. At 90 degrees a second, a 0.02 s frame turns it by 1.8.
    transform().SetLocalRotation(transform().localRotation() *
                                 Engine::Quaternions::Euler(m_RotationSpeedInAxis * Engine::Time::deltaTime()));
}

}  // namespace Kelvo
