/*
 * Takes a grenade from its pool to a hand or a throw, through the blast and back again, while
 * subclasses supply the flight. OnRented and OnEnable between them reset the state of the last
 * life; HoldBy or Fire then sets the owner, and the flight calls Setup at launch to arm the
 * explosion. Explode leads to Blast, which ends in Free, and that hides the model and starts the
 * delayed return. The exploded and freed flags keep these steps from running twice in one life,
 * and Release cuts the tie to the holder's death.
 */
#include "game/mission/weapons/ammo/GrenadeBase.h"

#include <cmath>
#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/enemies/hazards/SpawnerRegistration.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/explosions/Explosion.h"

namespace Kelvo {

KELVO_REGISTER(GrenadeBase);

void GrenadeBase::Describe(Engine::Type<GrenadeBase>& type) {
    type.Name("Kelvo::GrenadeBase")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<IProjectile>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("explosive", &GrenadeBase::m_Explosive)
        .Field("trail", &GrenadeBase::m_Trail)
        .Field("renderer", &GrenadeBase::m_Renderer)
        .Field("throwSound", &GrenadeBase::m_ThrowSound)
        .Field("destroyableObject", &GrenadeBase::m_DestroyableObject);
}

// The sound manager and the settings may be absent: Fire then plays nothing and SpeedScale gives
// 1.
void GrenadeBase::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                            Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                            Engine::Optional<Engine::Ref<GrenadeSettings>> settings) {
    m_SoundsManager = std::move(sounds.value);
    m_ZombieSpawner = std::move(spawner.value);
    m_GrenadeSettings = std::move(settings.value);
}

// Taking the length drops the direction, so a pull of (0, -9.81, 0) gives 9.81; without a physics
// world the default gravity is used.
float GrenadeUtility::Gravity() {
    auto world = Engine::Physics::world();
    return glm::length(world ? world->gravity() : Engine::PhysicsWorld::kDefaultGravity);
}

std::pair<float, float> GrenadeUtility::CalculateThrow(Engine::Vector3 start, Engine::Vector3 end,
                                                       const GrenadeSetup& setup) {
    const float distance = glm::distance(start, end);
    if (!setup.calculateThrowSpeedByThrowAngle) return {setup.throwSpeed, distance};
    // The range formula for a level throw, solved for speed: 10 m at 45 degrees under 9.81 gives
    // sqrt(98.1 / sin 90°), about 9.9 m/s. It holds for angles strictly between 0 and 90 degrees,
    // where the sine is positive.
    return {std::sqrt(distance * Gravity() / std::sin(glm::radians(2 * setup.throwAngle))), distance};
}

// Clears the flags, owner and weapon of the last life; the live time and the freed flag are reset
// in OnEnable instead.
void GrenadeBase::OnRented() {
    m_IsExploded = false;
    m_IsLaunched = false;
    m_IsInHold = false;
    m_FixedHoldPlace = {};
    SetOwner({});
    m_Weapon = {};
    // The body that was shot down or blown up in its last life comes back whole, so that a grenade held up in a
    // hand can be shot there again.
    if (m_DestroyableObject) {
        m_DestroyableObject->BeginActive();
        m_DestroyableObject->Refill(1);
    }
}

void GrenadeBase::OnEnable() {
    m_LiveTime = kLiveTime;
    m_Freed = false;
    if (m_DestroyableObject) m_DestroyableObject->Dead.Add(this, &GrenadeBase::OnOwnBodyDead);
    if (m_Trail) StartRoutine(StartTrail());
}

void GrenadeBase::OnDisable() {
    // A grenade that is switched off in a hand must stop listening for its holder's death, or that
    // death would set off a pooled grenade.
    Release();
    if (m_DestroyableObject) m_DestroyableObject->Dead.Remove(this, &GrenadeBase::OnOwnBodyDead);
    if (!m_Trail) return;
    m_Trail->Clear();
    m_Trail->SetEmitting(false);
}

Engine::Task<> GrenadeBase::StartTrail() {
    m_Trail->Clear();
    m_Trail->SetEnabled(true);
    co_await Engine::Wait::NextFrame();
    m_Trail->SetEmitting(true);
}

void GrenadeBase::SetTrailEmitting(bool emitting) {
    if (m_Trail) m_Trail->SetEmitting(emitting);
}

void GrenadeBase::SetOwner(Engine::Ref<IGameEntity> owner) {
    m_Owner = std::move(owner);
    // The side is copied here, so gameFaction() and SpeedScale go by this value until the next
    // SetOwner.
    m_GameFaction = m_Owner ? m_Owner->gameFaction() : GameFaction::None;
}

float GrenadeBase::SpeedScale() const {
    return m_Owner && m_GrenadeSettings ? m_GrenadeSettings->GetSpeedScaleForFaction(m_GameFaction) : 1.f;
}

const std::vector<Engine::Ref<IGameEntity>>& GrenadeBase::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                               Engine::Vector3 to,
                                                               Engine::Ref<GrenadeBaseSetup> setup) {
    // Static, because the caller receives a reference that has to outlive this call.
    static const std::vector<Engine::Ref<IGameEntity>> kNoKills;
    // Once thrown, the grenade must no longer go off because the one who held it dies.
    Release();
    m_Setup = std::move(setup);
    m_Weapon = std::move(weapon);
    SetOwner(m_Weapon ? m_Weapon->owner() : Engine::Ref<IGameEntity>());
    m_StartPosition = from;
    m_TargetPosition = to;
    m_IsExploded = false;
    m_IsLaunched = true;
    if (m_ThrowSound && m_SoundsManager) m_SoundsManager->PlayEffect(transform().position(), m_ThrowSound);
    return kNoKills;
}

void GrenadeBase::Setup(const GrenadeBaseSetup& setup) {
    // Only a grenade with a body of its own can be aimed at and shot down.
    if (m_DestroyableObject) RegisterWithSpawner(m_ZombieSpawner, Engine::Ref<IGameEntity>(this));
    if (!m_Explosive) return;
    m_Explosive->explosionRadius = setup.explosionRadius;
    m_Explosive->shakeCoeficient = setup.cameraShakeStrength;
    m_Explosive->shakeDuration = setup.cameraShakeDuration;
}

void GrenadeBase::HoldBy(Engine::Ref<IGameEntity> entity, Engine::Ref<Engine::Transform> fixedHoldPlace) {
    // An earlier holder is unsubscribed before m_Holder is overwritten below; afterwards nothing
    // would remember whom to unsubscribe from.
    Release();
    SetOwner(std::move(entity));
    if (fixedHoldPlace) transform().SetPosition(fixedHoldPlace->position());
    m_FixedHoldPlace = std::move(fixedHoldPlace);
    m_IsInHold = true;
    // The countdown in Grenade::Update also runs in the hand. Taking a frame's time off the
    // largest float leaves it unchanged, so a held grenade does not time out.
    m_LiveTime = std::numeric_limits<float>::max();
    ShowModel(true);
    m_Holder = m_Owner ? m_Owner->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (m_Holder) m_Holder->Dead.Add(this, &GrenadeBase::OnHolderDead);
}

void GrenadeBase::Release() {
    // A holder without a body of its own has nothing to unsubscribe from, yet its hand must let go all the same.
    if (m_Holder) m_Holder->Dead.Remove(this, &GrenadeBase::OnHolderDead);
    m_Holder = {};
    m_FixedHoldPlace = {};
    m_IsInHold = false;
}

void GrenadeBase::OnHolderDead(const Engine::Ref<DestroyableObject>& /*holder*/, const DamageInfo& /*damage*/) {
    // A dead hand lets go of the pin: it goes off where it is, credited to the one who held it.
    Explode();
}

void GrenadeBase::OnOwnBodyDead(const Engine::Ref<DestroyableObject>& /*body*/, const DamageInfo& /*damage*/) {
    OnBodyDead();
}

void GrenadeBase::LateUpdate() {
    if (m_IsInHold && m_FixedHoldPlace) transform().SetPosition(m_FixedHoldPlace->position());
}

bool GrenadeBase::IsOwnOrThrowers(const Engine::Collider& collider) const {
    if (collider.gameObject().transform().IsChildOf(transform())) return true;
    auto part = collider.GetComponent<DestroyablePart>();
    auto body = part ? part->destroyableObject() : nullptr;
    // Without this check a plain wall, which has no body, would equal the null m_DestroyableObject
    // of a grenade without one, and the grenade would fly through it.
    if (!body) return false;
    return body == m_DestroyableObject || (m_Owner && body == m_Owner->destroyableObject());
}

void GrenadeBase::Explode() {
    if (m_IsExploded) return;
    // Set before the blast, so that a call coming back in while the blast deals its damage stops
    // at the check above.
    m_IsExploded = true;
    Blast();
}

void GrenadeBase::Blast() {
    // A thrower with an element of its own lends it to the blast; the setup's is the fall-back.
    ElementType element = ElementEntityExtension::GetElementType(m_Owner.get());
    if (element == ElementType::None && m_Setup) element = m_Setup->elementType;
    // A thrown grenade credits its blast through the weapon. One that goes off in the hand before
    // any throw has no weapon since OnRented, so the owner is passed directly.
    if (m_Explosive && m_Weapon)
        m_Explosive->Explode(m_Weapon, element, DamageInfo::Explosive);
    else if (m_Explosive)
        m_Explosive->Explode(m_Owner, element, DamageInfo::Explosive);
    Free();
}

// Switches the model object, not the grenade itself, so the grenade's routines go on running while
// it is hidden.
void GrenadeBase::ShowModel(bool shown) {
    if (m_Renderer) m_Renderer->SetActive(shown);
}

void GrenadeBase::Free() {
    Release();
    // A second call still lets go of the hand but starts no second ReturnLater; OnEnable clears
    // the flag for the next life.
    if (m_Freed) return;
    m_Freed = true;
    ShowModel(false);
    StartRoutine(ReturnLater());
}

Engine::Task<> GrenadeBase::ReturnLater() {
    co_await Engine::Wait::Seconds(kReturnDelay);
    // Returning switches the grenade off, which ends its routines: it goes back once.
    m_IsLaunched = false;
    // The pool is held weakly: if none was set or it no longer exists, the grenade is merely
    // switched off.
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

}  // namespace Kelvo
