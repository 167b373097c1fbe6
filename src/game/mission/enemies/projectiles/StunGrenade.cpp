#include "game/mission/enemies/projectiles/StunGrenade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(StunGrenade);
KELVO_REGISTER(StunTargetedGrenade);

void StunGrenade::Describe(Engine::Type<StunGrenade>& type) {
    type.Name("Kelvo::StunGrenade").Base<DamagingProjectile>().Field("explosion", &StunGrenade::m_Explosion);
}

void StunTargetedGrenade::Describe(Engine::Type<StunTargetedGrenade>& type) {
    type.Name("Kelvo::StunTargetedGrenade").Base<StunGrenade>();
}

void StunGrenade::Reset() {
    DamagingProjectile::Reset();
    m_IsExploded = false;
}

void StunGrenade::OnReturned() {
    DamagingProjectile::OnReturned();
    m_Holder = {};
    m_HoldPlace = {};
    m_Weapon = {};
}

void StunGrenade::HoldBy(Engine::Ref<IGameEntity> holder, Engine::Ref<Engine::Transform> place) {
    Reset();
    m_Holder = std::move(holder);
    m_HoldPlace = std::move(place);
    // Held, it is already the holder's: the player may shoot it, and it does not collide with its holder.
    m_DamageOwner = m_Holder;
    LateUpdate();
}

void StunGrenade::LateUpdate() {
    if (!m_Holder || isLaunched()) return;
    auto holderHealth = m_Holder->destroyableObject();
    if (!holderHealth || !holderHealth->isAlive()) return LetGo();
    if (m_HoldPlace) transform().SetPosition(m_HoldPlace->position());
}

void StunGrenade::LetGo() {
    m_Holder = {};
    m_HoldPlace = {};
    // A dead hand lets go of the pin: it goes off where it is, credited to the one who held it.
    Suicide();
}

namespace {

constexpr float kStunGrenadeGravity = 9.81f;

/// The launch velocity of a lob at the elevation, in degrees, that passes through the aim point, also when it
/// stands higher or lower than the hand; an aim too steep for the elevation is thrown at the steepest angle that
/// reaches it.
Engine::Vector3 LobVelocity(Engine::Vector3 from, Engine::Vector3 to, float throwAngle, float throwSpeed) {
    Engine::Vector3 flat = to - from;
    flat.y = 0;
    const float distance = std::max(glm::length(flat), 0.1f);
    const Engine::Vector3 heading = glm::length(flat) > 1e-5f ? flat / glm::length(flat) : Engine::Vector3(0, 0, 1);
    const float rise = to.y - from.y;
    float angle = glm::radians(std::clamp(throwAngle, 1.0f, 89.0f));
    const float steepest = std::atan2(rise, distance) + glm::radians(10.0f);
    angle = std::max(angle, std::min(steepest, glm::radians(80.0f)));
    float speed = throwSpeed;
    if (speed <= 0) {
        const float cosine = std::cos(angle);
        const float lift = distance * std::tan(angle) - rise;
        speed = std::sqrt(kStunGrenadeGravity * distance * distance / (2 * cosine * cosine * std::max(lift, 0.05f)));
    }
    return heading * (speed * std::cos(angle)) + Engine::Vector3(0, speed * std::sin(angle), 0);
}

}  // namespace

void StunGrenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
                       const StunGrenadeSetup& setup) {
    transform().SetPosition(from);
    const Engine::Vector3 velocity =
        LobVelocity(from, to, setup.throwAngle, setup.calculateThrowSpeedByThrowAngle ? -1.f : setup.throwSpeed);
    gravity(-kStunGrenadeGravity);
    Launch(std::move(weapon), velocity, setup.damage, setup.explosionRadius, setup.stunDuration, setup.health);
}

void StunGrenade::Launch(Engine::Ref<IWeapon> weapon, Engine::Vector3 velocity, float blastDamage, float radius,
                         float stun, float health) {
    m_Weapon = std::move(weapon);
    m_ExplosionRadius = radius;
    m_StunDuration = stun;
    m_Holder = {};
    m_HoldPlace = {};
    if (auto object = destroyableObject()) object->maxHP(health);
    DamagingProjectile::Fire(velocity, Engine::Vector3(360, 0, 0), blastDamage,
                             m_Weapon ? m_Weapon->owner() : Engine::Ref<IGameEntity>());
}

void StunGrenade::DoDamage(const Engine::Ref<Engine::Collider>& /*collider*/, Engine::Vector3 /*impactPoint*/,
                           Engine::Ref<DestroyablePart> /*part*/) {
    // It goes off where it lands instead of striking what it touched.
    Explode();
    Suicide();
}

void StunGrenade::OnDeath() {
    // Shot down in the hand or in the air, or landed: it goes off once, unless it fell from a dead hand.
    Explode();
    DamagingProjectile::OnDeath();
}

void StunGrenade::Explode() {
    if (m_IsExploded) return;
    m_IsExploded = true;
    const Engine::Vector3 at = transform().position();
    if (m_Explosion) {
        m_Explosion->damage = damage > 0 ? damage : 0;
        m_Explosion->explosionRadius = m_ExplosionRadius;
        m_Explosion->ExplodeAtPlace(at, m_DamageOwner, ElementType::None, DamageInfo::Explosive);
    }
    StunPlayerInReach();
}

void StunGrenade::StunPlayerInReach() const {
    const auto& target = m_AttackTarget;
    auto player = target && target->owner() ? target->owner().As<PlayerController>() : nullptr;
    if (player && glm::distance(target->GetCenterPosition(), transform().position()) <= m_ExplosionRadius)
        player->ApplyStun(m_StunDuration);
}

Engine::Vector3 StunTargetedGrenade::LaunchVelocity(Engine::Vector3 from, Engine::Vector3 to, float gravity,
                                                    float time) {
    const float t = time > 0.05f ? time : 0.05f;
    return (to - from) / t - Engine::Vectors::up * (gravity * t / 2);
}

void StunTargetedGrenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
                               const StunTargetedGrenadeSetup& setup) {
    transform().SetPosition(from);
    const Engine::Vector3 aim = to + Engine::Vectors::up * setup.targetHeightOffset;
    gravity(setup.grenadeGravity);
    Launch(std::move(weapon), LaunchVelocity(from, aim, setup.grenadeGravity, setup.timeToReachTarget), setup.damage,
           setup.explosionRadius, setup.stunDuration, setup.health);
}

}  // namespace Kelvo
