/*
 * Runs a soldier's barrel round as a coroutine. Init finds the movement, the targeting and the
 * hand bone, then starts Behaviour, which loops while the soldier lives: rent a barrel, walk to
 * it, pick it up, carry it to a throwing spot, turn to the boss, throw and pause. A second
 * coroutine, SnapToHand, runs beside it during the carry and drives the barrel's pose until
 * Behaviour stops it just before the throw.
 */
#include "game/mission/allies/AllyCharacterBarrelThrowingBehaviour.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyCharacterAnimator.h"
#include "game/mission/allies/AllyCharacterBarrelThrowingSetup.h"
#include "game/mission/allies/AllyCharacterMovements.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourIronSkin.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/projectiles/DamagingProjectileBarrel.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

using Engine::Ref;
using Engine::Vector3;

KELVO_REGISTER(AllyCharacterBarrelThrowingBehaviour);

namespace {
// The list must not be empty, as there would be no element to return. Init checks both position
// lists before it starts the routine that calls this.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
    return list[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void AllyCharacterBarrelThrowingBehaviour::Describe(Engine::Type<AllyCharacterBarrelThrowingBehaviour>& type) {
    type.Name("Kelvo::AllyCharacterBarrelThrowingBehaviour")
        .Base<Engine::Component>()
        .Interface<IAllyCharacterBehaviour>()
        .Field("m_Setup", &AllyCharacterBarrelThrowingBehaviour::m_Setup)
        .Field("m_HandSnap", &AllyCharacterBarrelThrowingBehaviour::m_HandSnap)
        .Field("m_HandBone", &AllyCharacterBarrelThrowingBehaviour::m_HandBone);
}

void AllyCharacterBarrelThrowingBehaviour::Construct(Engine::Optional<Ref<ZombieSpawner>> spawner) {
    m_Spawner = std::move(spawner.value);
}

// Does nothing without m_Setup. Otherwise the tuning is kept in the setup component, where
// Behaviour looks for it.
void AllyCharacterBarrelThrowingBehaviour::LoadSetup(Ref<TitanBehaviourIronSkinSetup> setup) {
    if (m_Setup) m_Setup->Load(std::move(setup));
}

void AllyCharacterBarrelThrowingBehaviour::Init(Ref<AllyCharacter> allyCharacter) {
    m_AllyCharacter = std::move(allyCharacter);
    // The cast gives null for a soldier with another kind of movement, and the check at the end of
    // Init then keeps the routine from starting.
    m_Movement = m_AllyCharacter->allyMovement().As<AllyCharacterMovementFollow>();
    if (!m_AlienTargeting && m_Spawner) m_AlienTargeting = m_Spawner->alienTargeting();
    if (m_AllyCharacter->animator()) m_AllyCharacter->animator()->UseBarrel();
    // A hand set beforehand wins, and the model is searched only when there is none. If the bone
    // is not found either, m_HandSnap stays null and SnapToHand leaves the barrel where it is.
    if (auto model = m_HandSnap ? nullptr : GetComponentInChildren<Engine::ModelRenderer>())
        if (auto* bone = model->FindNode(m_HandBone)) m_HandSnap = Ref<Engine::Transform>(bone);
    // Behaviour uses m_Setup and m_Movement unchecked and PickRandom needs filled lists, so this
    // condition guards them all.
    if (m_Setup && m_Movement && !m_Setup->barrelPositions.empty() && !m_Setup->throwingPositions.empty())
        StartRoutine(Behaviour());
}

// Holds only the walking. The routine goes on, and a WaitUntilReached in progress keeps polling
// until the soldier moves again.
void AllyCharacterBarrelThrowingBehaviour::Stop() {
    if (m_Movement) m_Movement->StopMoving();
}

void AllyCharacterBarrelThrowingBehaviour::RestartBehaviour() {
    if (m_Movement) m_Movement->StartMoving();
}

// Height is ignored, so a spot above or below the soldier's feet can still be reached. A target 3
// along x, 2 up and 4 along z counts as 5 away, and a distance of exactly 5 is not yet enough.
bool AllyCharacterBarrelThrowingBehaviour::TargetReached(Vector3 target, float distance) const {
    const Vector3 way = target - m_AllyCharacter->transform().position();
    return glm::length(Engine::Vector2(way.x, way.z)) < distance;
}

Engine::Task<> AllyCharacterBarrelThrowingBehaviour::WaitUntilReached(Vector3 target, float distance) const {
    while (!TargetReached(target, distance)) co_await Engine::Wait::NextFrame();
}

Engine::Task<> AllyCharacterBarrelThrowingBehaviour::Behaviour() {
    // The titan hands its tuning over when it applies its setup, which may come after the mission has started.
    while (!m_Setup->ironSkinSetup()) co_await Engine::Wait::NextFrame();
    const auto& animator = m_AllyCharacter->animator();
    while (m_AllyCharacter->isAlive()) {
        const auto& tuning = *m_Setup->ironSkinSetup();
        Ref<DamagingProjectile> barrel =
            m_Setup->CreateBarrel(*PickRandom(m_Setup->barrelPositions), tuning.barrelDamage);
        // The pause before the retry also gives control back to the engine; without it the loop
        // would spin inside one frame.
        if (!barrel) {
            co_await Engine::Wait::Seconds(1);
            continue;
        }
        m_Movement->SetTarget(barrel->transform().position());
        co_await WaitUntilReached(barrel->transform().position(), kPickUpDistance);
        m_Movement->StopMoving();
        if (animator) co_await animator->PickUpBarrel();
        const Vector3 throwSpot = PickRandom(m_Setup->throwingPositions)->position();
        // The carry runs beside this routine, so the barrel follows the hand through the walk, the
        // turn and the throwing clip. Waiting the same kSnapTime lets it reach the hand before the
        // feet move.
        m_Snapping = StartRoutine(SnapToHand(barrel));
        co_await Engine::Wait::Seconds(kSnapTime);
        m_Movement->StartMoving();
        m_Movement->SetTarget(throwSpot);
        co_await WaitUntilReached(throwSpot, kThrowSpotDistance);
        co_await TurnToBoss();
        if (animator) co_await animator->ThrowBarrel();
        // SnapToHand keeps writing the barrel's pose, so it must end before Fire, or it would pull
        // the flying barrel back to the hand.
        StopRoutine(m_Snapping);
        Throw(barrel);
        co_await Engine::Wait::Seconds(
            Engine::Random::Shared().Range(tuning.npcThrowWaitTimeMin, tuning.npcThrowWaitTimeMax));
    }
}

Engine::Task<> AllyCharacterBarrelThrowingBehaviour::SnapToHand(Ref<DamagingProjectile> barrel) {
    auto& held = barrel->transform();
    const Vector3 startPosition = held.position();
    const Engine::Quaternion startRotation = held.rotation();
    const float start = Engine::Time::floatTime();
    const auto& health = m_AllyCharacter->destroyableObject();
    while (!health || health->isAlive()) {
        co_await Engine::Wait::EndOfFrame();
        // The soldier may have died during the wait, and the barrel must not be moved to the hand
        // once more.
        if (health && !health->isAlive()) break;
        // Blends from the pose the barrel lay in to the hand's current pose. After 0.15 s t is 0.5
        // and the barrel is halfway; from 0.3 s on t stays 1 and it sits exactly on the hand.
        const float t = glm::clamp((Engine::Time::floatTime() - start) / kSnapTime, 0.0f, 1.0f);
        const Vector3 hand = m_HandSnap ? m_HandSnap->position() : held.position();
        const Engine::Quaternion handRotation = m_HandSnap ? m_HandSnap->rotation() : held.rotation();
        held.SetPositionAndRotation(glm::mix(startPosition, hand, t),
                                    Engine::Quaternions::Slerp(startRotation, handRotation, t));
    }
    // A soldier that falls drops what it carries.
    barrel->DisableKinematic();
}

// TurnToBoss and Throw each search afresh, because the enemies may change between the turn and the
// throw.
Ref<Zombie> AllyCharacterBarrelThrowingBehaviour::FindBoss() const {
    if (!m_AlienTargeting) return nullptr;
    for (const auto& alien : m_AlienTargeting->aliens())
        if (alien && alien->zombieType() &&
            alien->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss)
            return alien;
    return nullptr;
}

Engine::Task<> AllyCharacterBarrelThrowingBehaviour::TurnToBoss() {
    auto boss = FindBoss();
    if (!boss || !boss->destroyableObject()) co_return;
    auto& body = m_AllyCharacter->transform();
    Vector3 way = boss->destroyableObject()->GetCenterPosition() - body.position();
    // Flattened so that the body turns about the vertical only and does not lean towards a higher
    // target. The length check below keeps normalize from dividing by zero.
    way.y = 0;
    if (glm::length(way) < 1e-4f) co_return;
    const Engine::Quaternion from = body.rotation();
    const Engine::Quaternion to = Engine::Quaternions::LookRotation(glm::normalize(way));
    const float speed = m_Movement ? m_Movement->angularSpeed() : 0;
    // An angle of 90 at a speed of 180 takes 0.5 s. With no usable speed the duration is 0, and
    // the loop faces the boss in one step after a frame.
    const float duration = speed > 0 ? Engine::Quaternions::Angle(from, to) / speed : 0;
    const float start = Engine::Time::floatTime();
    for (float t = 0; t < 1;) {
        co_await Engine::Wait::NextFrame();
        t = duration > 0 ? glm::clamp((Engine::Time::floatTime() - start) / duration, 0.0f, 1.0f) : 1;
        body.SetRotation(Engine::Quaternions::Slerp(from, to, t));
    }
}

void AllyCharacterBarrelThrowingBehaviour::Throw(const Ref<DamagingProjectile>& barrel) {
    auto boss = FindBoss();
    if (!boss || !boss->destroyableObject() || !barrel) return;
    const Vector3 aim = boss->destroyableObject()->GetCenterPosition() + Engine::Vectors::up * 0.5f;
    const Vector3 start = barrel->transform().position();
    // Solves aim = start + v * T + g * T * T / 2 for v, which gives (aim - start) / T - g * T / 2.
    // The 0.75 is half of kFlightTime and must change with it. With gravity -10 and a target 15
    // away at the same height, the barrel leaves at 10 forward and 7.5 up, and is back at that
    // height after 1.5 s.
    const Vector3 velocity = (aim - start) / kFlightTime - Engine::Vectors::up * (0.75f * barrel->gravity());
    barrel->Fire(velocity, Engine::Random::Shared().onUnitSphere() * 360.0f, 100, m_AllyCharacter.As<IGameEntity>());
}

}  // namespace Kelvo
