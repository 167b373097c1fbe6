/*
 * Flies a pooled bomb in a straight line until it meets something solid, reaches the floor height
 * or runs out of time. Fire sets up the flight, Update moves it each frame, and Explode deals the
 * damage, tells the listeners and ends in Free, which returns the bomb to its pool. The setup
 * passed to Fire must not be null, as it is read unchecked.
 */
#include "game/mission/weapons/ammo/Bomb.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(Bomb);

namespace {
/// What a falling bomb meets: the ground, walls and destroyable objects.
constexpr uint32_t kFloorMask = 0x40000101u;
}  // namespace

void Bomb::Describe(Engine::Type<Bomb>& type) {
    type.Name("Kelvo::Bomb")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("explosion", &Bomb::m_Explosion);
}

void Bomb::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to, Engine::Ref<BombSetup> setup) {
    m_Weapon = std::move(weapon);
    m_Setup = std::move(setup);
    const Engine::Vector3 way = to - from;
    const float length = glm::length(way);
    // A target at the start point would mean dividing by zero, so the bomb drops straight down
    // instead.
    m_Direction = length > 1e-5f ? way / length : Engine::Vector3(0, -1, 0);
    transform().SetPosition(from);
    transform().SetRotation(Engine::Quaternions::LookRotation(m_Direction, Engine::Vector3(0, 1, 0)));
    transform().SetLocalScale(m_Setup->scale);
    m_Velocity = m_Direction * m_Setup->initSpeed;
    // The floor is where a ray along the flight first meets something solid; the target itself if nothing.
    auto floor = Engine::Physics::Raycast(from, m_Direction, 200.0f, kFloorMask);
    m_FloorHeight = floor ? floor->point.y : to.y;
    m_FlightTime = 0;
    m_Flying = true;
    if (m_Sounds && m_Setup->fireSound) m_Sounds->PlayEffect(from, m_Setup->fireSound);
}

void Bomb::Update() {
    if (!m_Flying) return;
    const float step = Engine::Time::deltaTime();
    if (step <= 0) return;
    m_FlightTime += step;
    // Gravity pulls along the flight direction, not down, so the path stays straight. From speed
    // 10 with gravity 20, a step of 0.1 s gives speed 12 and a move of 1.2.
    m_Velocity += m_Direction * m_Setup->gravity * step;
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 next = position + m_Velocity * step;
    // The ray covers the whole step, so a fast bomb cannot jump over a thin collider between two
    // frames.
    if (auto hit = Engine::Physics::Raycast(position, next - position, glm::distance(position, next), kFloorMask)) {
        Explode(hit->point);
        return;
    }
    // Catches a bomb that met no collider, and puts the explosion on the floor height instead of
    // below it.
    if (next.y <= m_FloorHeight) {
        Explode(Engine::Vector3(next.x, m_FloorHeight, next.z));
        return;
    }
    transform().SetPosition(next);
    // A bomb that flies too long goes back without an explosion and without raising Hit.
    if (m_FlightTime >= kMaxFlight) Free();
}

void Bomb::Explode(Engine::Vector3 at) {
    m_Flying = false;
    transform().SetPosition(at);
    if (m_Explosion) {
        // The rates are handed over here because Free resets them to 1.
        m_Explosion->friendlyDamageRate = playerDamageRate;
        m_Explosion->opponentDamageRate = alienDamageRate;
        m_Explosion->ExplodeAs(*m_Setup, m_Setup->damage, at,
                               m_Weapon ? m_Weapon->owner() : Engine::Ref<IGameEntity>());
    }
    // Has to come before Free, which clears the listeners.
    Hit.Raise(this, at);
    Free();
}

void Bomb::Free() {
    m_Flying = false;
    // Called directly so that a bomb without a pool is reset too.
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

// Wipes what belonged to one flight, so the next user of the bomb does not inherit its damage
// rates, listeners or weapon.
void Bomb::OnReturned() {
    playerDamageRate = 1;
    alienDamageRate = 1;
    Hit.Clear();
    m_Weapon = {};
}

}  // namespace Kelvo
