/*
 * Flies a grenade along a computed arc. Fire works out the starting velocity and spin, FixedUpdate
 * moves the transform step by step, and Update sets it off near the target; both updates stand
 * idle unless it is launched and not yet exploded.
 */
#include "game/mission/weapons/ammo/TargetedGrenade.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Rigidbody.h"

namespace Kelvo {

KELVO_REGISTER(TargetedGrenade);

void TargetedGrenade::Describe(Engine::Type<TargetedGrenade>& type) {
    type.Name("Kelvo::TargetedGrenade").Base<GrenadeBase>().Field("rigidbody", &TargetedGrenade::m_Rigidbody);
}

void TargetedGrenade::OnEnable() {
    GrenadeBase::OnEnable();
    if (!m_Rigidbody) m_Rigidbody = GetComponent<Engine::Rigidbody>();
    if (!m_Rigidbody) return;
    // FixedUpdate places the grenade itself, so the physics body must neither fall nor be pushed
    // on its own.
    m_Rigidbody->SetKinematic(true);
    m_Rigidbody->SetUseGravity(false);
}

const std::vector<Engine::Ref<IGameEntity>>& TargetedGrenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                                   Engine::Vector3 to,
                                                                   Engine::Ref<GrenadeBaseSetup> setup) {
    const auto& killed = GrenadeBase::Fire(std::move(weapon), from, to, std::move(setup));
    auto aimed = m_Setup.As<TargetedGrenadeSetup>();
    if (!aimed) {
        Engine::Log::Error("{}: an aimed grenade needs an aimed throw's setup", gameObject().name());
        // Without the aimed values there is no path to fly, and a cleared launch flag keeps both
        // updates from running.
        m_IsLaunched = false;
        return killed;
    }
    m_LiveTime = std::numeric_limits<float>::max();
    m_Gravity = aimed->grenadeGravity;
    const float time = aimed->timeToReachTarget;
    const Engine::Vector3 aim = to + Engine::Vectors::up * aimed->targetHeightOffset;
    // The level part covers the way from the hand to the aim in the time; the rise brings it from the height it
    // is at now to the aim's.
    const float height = transform().position().y;
    // Example with hand and grenade at height 1, aim at 2, gravity -5 and time 2: the rise is (2 -
    // (1 + 1 - 10)) / 2 = 5, the level part adds 0.5, and 1 + 5.5 * 2 - 10 arrives at 2. The time
    // divides, so it has to be above 0.
    const float rise = (aim.y - ((aim.y - from.y) + height + 0.5f * m_Gravity * time * time)) / time;
    m_Velocity = (aim - from) / time + Engine::Vectors::up * rise;
    auto& random = Engine::Random::Shared();
    const Engine::Vector3 axis = random.insideUnitSphere();
    const float length = glm::length(axis);
    m_AngularVelocity = (length > 1e-5f ? axis / length : Engine::Vectors::up) * random.Range(0.5f, 2.f);
    ShowModel(true);
    Setup(*aimed);
    return killed;
}

Engine::Vector3 TargetedGrenade::GetPositionAfter(float seconds) const {
    return transform().position() + m_Velocity * seconds + Engine::Vectors::up * (m_Gravity * seconds);
}

void TargetedGrenade::FixedUpdate() {
    if (!m_IsLaunched || m_IsExploded) return;
    const float step = Engine::Time::fixedDeltaTime();
    const float scale = SpeedScale();
    // The side's factor scales both the pull and the move, so the grenade keeps close to the same
    // arc and just takes longer or shorter over it.
    m_Velocity += Engine::Vectors::up * (step * m_Gravity * scale);
    transform().SetPosition(transform().position() + m_Velocity * (scale * step));
    // The spin keeps its pace whatever the side's factor.
    transform().SetRotation(transform().rotation() * Engine::Quaternions::Euler(m_AngularVelocity * step));
}

void TargetedGrenade::Update() {
    if (!m_IsLaunched || m_IsExploded) return;
    const Engine::Vector3 apart = transform().position() - m_TargetPosition;
    if (glm::dot(apart, apart) < kReachedDistanceSquared) Explode();
}

}  // namespace Kelvo
