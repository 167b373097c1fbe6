/*
 * Runs a small enemy that walks to its target and blows up, with at most one leap onto the
 * player's face on the way. Progress is kept in two places: the named routine, changed through
 * SwitchState, and m_ZombieSpiderState, which tells Update whether walking and the fuse check may
 * go on. During a leap only the skin travels, and it hangs under the camera while it clings, so
 * each way out has to hand it back to its own parent. The player's facehuggered flag is shared
 * between spiders and lets one leap at a time. The blast comes either from a death the spider
 * dealt itself or from its body striking something.
 */
#include "game/mission/enemies/behaviours/spider/ZombieSpiderBehaviour.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/CollisionTrigger.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSpiderBehaviourSetup);
KELVO_REGISTER(ZombieSpiderBehaviour);

namespace {

constexpr float kExplosionRadius = 4;
constexpr float kFuseDistance = 2;
constexpr int kOnFaceLayer = 31;
constexpr float kJumpHeight = 0.1f;
// Viewport coordinates: halfway across the view, 0.4 of the way up, and 0.19 in front of the
// camera.
const Engine::Vector3 kFacePoint(0.5f, 0.4f, 0.19f);

}  // namespace

void ZombieSpiderBehaviourSetup::Describe(Engine::Type<ZombieSpiderBehaviourSetup>& type) {
    type.Name("Kelvo::ZombieSpiderBehaviourSetup")
        .Base<BehaviourSetup>()
        .Field("minExplodeTime", &ZombieSpiderBehaviourSetup::minExplodeTime)
        .Field("maxExplodeTime", &ZombieSpiderBehaviourSetup::maxExplodeTime)
        .Field("primaryDamage", &ZombieSpiderBehaviourSetup::primaryDamage)
        .Field("secondaryDamage", &ZombieSpiderBehaviourSetup::secondaryDamage)
        .Field("minorDamage", &ZombieSpiderBehaviourSetup::minorDamage)
        .Field("majorDamage", &ZombieSpiderBehaviourSetup::majorDamage)
        .Field("minimumJumpDist", &ZombieSpiderBehaviourSetup::minimumJumpDist)
        .Field("maximumJumpDist", &ZombieSpiderBehaviourSetup::maximumJumpDist)
        .Field("rotationTime", &ZombieSpiderBehaviourSetup::rotationTime)
        .Field("jumpTime", &ZombieSpiderBehaviourSetup::jumpTime)
        .Field("stunTime", &ZombieSpiderBehaviourSetup::stunTime)
        .Field("delayBetweenJumps", &ZombieSpiderBehaviourSetup::delayBetweenJumps)
        .Field("disableJump", &ZombieSpiderBehaviourSetup::disableJump);
}

void ZombieSpiderBehaviour::Describe(Engine::Type<ZombieSpiderBehaviour>& type) {
    type.Name("Kelvo::ZombieSpiderBehaviour").Base<BehaviourBase>();
    DescribeSetup(type);
}

void ZombieSpiderBehaviour::Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles) {
    m_Particles = std::move(particles.value);
}

// The trigger's event holds a handler bound to this object and may outlive it, so the handler has
// to come off here.
ZombieSpiderBehaviour::~ZombieSpiderBehaviour() { UnsubscribeCollision(); }

void ZombieSpiderBehaviour::UnsubscribeCollision() {
    if (auto trigger = m_CollisionTrigger.Lock())
        trigger->CollisionEntered.Remove(this, &ZombieSpiderBehaviour::OnRagdollCollision);
}

void ZombieSpiderBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                       Engine::Ref<ZombieSkin> skin) {
    // Must come before m_CollisionTrigger is overwritten below: a reused spider would otherwise
    // stay subscribed to its former trigger, or be subscribed twice to the same one.
    UnsubscribeCollision();
    // The walker's initialisation holds the death handler exactly once on a reused enemy.
    BehaviourBase::Initialize(zombie, animator, skin);
    if (!zombie) return;
    if (!m_Particles) InjectFromMission(*this, zombie->map());
    m_Ragdoll = skin ? skin->ragdoll() : nullptr;
    m_Explosive = SelfDestruction::EnsureExplosive(*zombie, kExplosionRadius);
    m_ZombieSpiderAnimator = animator.As<ZombieSpiderAnimator>();
    if (auto trigger = zombie->gameObject().GetComponentInChildren<CollisionTrigger>(true)) {
        m_CollisionTrigger = trigger;
        trigger->CollisionEntered.Add(this, &ZombieSpiderBehaviour::OnRagdollCollision);
    }
    auto owner = attackTarget() ? attackTarget()->owner() : nullptr;
    // Stays null when the target's owner is not a player; isAbleToJump is then false and the
    // spider can only walk up and explode.
    m_PlayerController = owner ? Engine::Ref<PlayerController>(dynamic_cast<PlayerController*>(owner.get())) : nullptr;
    // Remembered before any leap, as this is the place HandBackSkin returns the skin to.
    m_SkinParrent =
        skin && skin->transform().parent() ? Engine::Ref<Engine::Transform>(skin->transform().parent()) : nullptr;
    m_ZombieSpiderState = ZombieSpiderState::Moving;
    // Allows one leap again in each new life of a reused spider.
    m_WasOnFace = false;
    m_HoldsFaceHugger = false;
    if (m_ZombieSpiderAnimator) {
        m_ZombieSpiderAnimator->SetMovingAnimation(true);
        m_ZombieSpiderAnimator->ChangeSpiderLayer(0);
    }
    if (zombie->movement()) zombie->movement()->Resume();
    if (skin) skin->BeginSurfaceRotation();
}

void ZombieSpiderBehaviour::Deactivate() {
    // Taken off in mid-leap (a forced respawn), it lets go of the player's face as a death would.
    ReleaseFaceHugger();
    HandBackSkin();
    BehaviourBase::Deactivate();
}

// Both bounds are exclusive: with the defaults 5 m allows a leap, while exactly 4 or 6 m does not.
// The test for a player here is also what lets Update use m_PlayerController without one of its
// own.
bool ZombieSpiderBehaviour::isAbleToJump() const {
    const float distance = distanceToTargetPoint();
    return m_PlayerController && !m_Setup->disableJump && distance < m_Setup->minimumJumpDist &&
           distance > m_Setup->maximumJumpDist;
}

void ZombieSpiderBehaviour::Update() {
    // A lit fuse is final: neither a leap nor the walker's update may replace that routine.
    if (InState(kPrepareToExplode)) return;
    // isAbleToJump has to stay first, as the later terms dereference the player. While the spider
    // winds up for its leap, m_WasOnFace is still false and it is the facehuggered flag that stops
    // a second start.
    if (isAbleToJump() && !m_WasOnFace && !m_PlayerController->facehuggered && !m_PlayerController->isStunned()) {
        SwitchState({kPrepareForJump, [this] { return PrepareForJump(); }});
        return;
    }
    // In the air or on the face, both the walker's update and the fuse wait until StunAndJumpOff
    // sets the state back to Moving.
    if (m_ZombieSpiderState != ZombieSpiderState::Moving) return;
    BehaviourBase::Update();
    if (distanceToTargetPoint() < kFuseDistance)
        SwitchState({kPrepareToExplode, [this] { return PrepareToExplode(); }});
}

// Keeps animation, movement, formation agent and surface rotation in step. Surface rotation stops
// for the leap because JumpSkin then sets the skin's rotation itself.
void ZombieSpiderBehaviour::Moving(bool moving) {
    auto owner = zombie();
    if (!owner) return;
    if (m_ZombieSpiderAnimator) m_ZombieSpiderAnimator->SetMovingAnimation(moving);
    if (auto movement = owner->movement()) {
        if (moving)
            movement->Resume();
        else
            movement->StopMoving();
        if (auto agent = movement->formationAgent()) agent->SetEnabled(moving);
    }
    if (auto body = skin()) {
        if (moving)
            body->BeginSurfaceRotation();
        else
            body->StopSurfaceRotation();
    }
}

// Only the skin moves; the zombie stays where it stopped. The flag chooses the space of the
// position alone, while the rotation is local in both cases.
Engine::Task<> ZombieSpiderBehaviour::JumpSkin(Engine::Vector3 goal, Engine::Vector3 angles, bool local) {
    auto body = skin();
    if (!body) co_return;
    Engine::Transform& at = body->transform();
    const Engine::Vector3 from = local ? at.localPosition() : at.position();
    const Engine::Quaternion turnFrom = at.localRotation();
    const Engine::Quaternion turnTo = Engine::Quaternions::Euler(angles);
    // The floor keeps a time tuned to zero from causing a division by zero below.
    const float jumpTime = std::max(m_Setup->jumpTime, 1e-3f);
    const float turnTime = std::max(m_Setup->rotationTime, 1e-3f);
    // Runs for the longer of the two times. With 0.6 s of flight and 0.4 s of turning, the turn is
    // complete after 0.4 s and the clamp holds it there until landing.
    for (float elapsed = 0; elapsed < std::max(jumpTime, turnTime);) {
        co_await Engine::Wait::NextFrame();
        auto owner = zombie();
        // Death can come between frames. The leap then breaks off midway, so callers test for life
        // again before they go on.
        if (!owner || !owner->isAlive()) co_return;
        elapsed += Engine::Time::deltaTime();
        const float t = std::min(1.f, elapsed / jumpTime);
        // A straight line plus a parabola that is zero at both ends: 0.075 at a quarter of the way
        // and the full kJumpHeight of 0.1 at half.
        const Engine::Vector3 place = glm::mix(from, goal, t) + Engine::Vector3(0, 4 * kJumpHeight * t * (1 - t), 0);
        if (local)
            at.SetLocalPosition(place);
        else
            at.SetPosition(place);
        at.SetLocalRotation(glm::slerp(turnFrom, turnTo, std::min(1.f, elapsed / turnTime)));
    }
}

Engine::Task<> ZombieSpiderBehaviour::PrepareForJump() {
    // Claimed before the first wait, so that another spider updating meanwhile finds the face
    // taken. m_HoldsFaceHugger records that the claim is this spider's to release.
    m_PlayerController->facehuggered = true;
    m_HoldsFaceHugger = true;
    Moving(false);
    if (m_ZombieSpiderAnimator) co_await m_ZombieSpiderAnimator->SetJumpAnimation();
    m_WasOnFace = true;
    m_ZombieSpiderState = ZombieSpiderState::Jumping;
    auto camera = m_PlayerController->gameCamera();
    auto lens = camera ? camera->weaponCamera() : nullptr;
    auto body = skin();
    if (!lens || !body) co_return;
    // The goal is worked out once, at take-off; the skin does not follow the camera until it is
    // made its child below.
    co_await JumpSkin(lens->ViewportToWorldPoint(kFacePoint), Engine::Vector3(-60, 0, 0), false);
    auto owner = zombie();
    if (!owner || !owner->isAlive()) co_return;
    // A player already stunned by something else is not stunned anew.
    if (!m_PlayerController->isStunned()) m_PlayerController->ApplyStun(m_Setup->stunTime);
    if (m_ZombieSpiderAnimator) m_ZombieSpiderAnimator->ChangeSpiderLayer(kOnFaceLayer);
    body->transform().SetParent(&camera->transform(), true);
    m_ZombieSpiderState = ZombieSpiderState::OnFace;
    SwitchState({kStunAndJumpOff, [this] { return StunAndJumpOff(); }});
}

Engine::Task<> ZombieSpiderBehaviour::StunAndJumpOff() {
    if (m_ZombieSpiderAnimator) co_await m_ZombieSpiderAnimator->SetJumpAnimation();
    // Must come before the jump down, whose goal is the local origin: under the camera that would
    // be the camera's own position.
    HandBackSkin();
    if (m_PlayerController) {
        // With the defaults the timer gets 0.4 + 1.5 = 1.9 s. From here on ReleaseFaceHugger does
        // nothing, so a death during the descent does not release the flag through it.
        m_PlayerController->StartFaceHuggerTimer(m_Setup->rotationTime + m_Setup->delayBetweenJumps);
        m_HoldsFaceHugger = false;
    }
    co_await JumpSkin(Engine::Vector3(0), Engine::Vector3(0), true);
    auto owner = zombie();
    if (!owner || !owner->isAlive()) co_return;
    SwitchToNavigation();
    m_ZombieSpiderState = ZombieSpiderState::Moving;
    Moving(true);
}

// Can be called at any time: a skin already under its parent is not moved, and if the parent is
// gone the skin stays where it is.
void ZombieSpiderBehaviour::HandBackSkin() {
    auto body = skin();
    auto parent = m_SkinParrent.Lock();
    if (body && parent && body->transform().parent() != parent.get()) body->transform().SetParent(parent.get(), true);
    if (m_ZombieSpiderAnimator) m_ZombieSpiderAnimator->ChangeSpiderLayer(0);
}

Engine::Task<> ZombieSpiderBehaviour::PrepareToExplode() {
    auto owner = zombie();
    if (!owner) co_return;
    if (owner->movement()) owner->movement()->StopMoving();
    if (auto body = skin()) body->BlinkOutline(true, Engine::Color(1, 0, 0, 1), 0.6f, 10);
    if (m_ZombieSpiderAnimator) {
        m_ZombieSpiderAnimator->SetMovingAnimation(false);
        m_ZombieSpiderAnimator->Shake();
    }
    // Set even for a spider that never leapt; Explode tests it before it clears the player's flag.
    m_WasOnFace = true;
    co_await Engine::Wait::Seconds(Engine::Random::Shared().Range(m_Setup->minExplodeTime, m_Setup->maxExplodeTime));
    // Fetched again because the zombie may be gone after the wait.
    if (auto still = zombie()) SelfDestruction::Detonate(*still);
}

void ZombieSpiderBehaviour::ReleaseFaceHugger() {
    // Killed before it jumped down: the flag it set would keep every other spider from leaping.
    if (m_HoldsFaceHugger && m_PlayerController) m_PlayerController->facehuggered = false;
    m_HoldsFaceHugger = false;
}

void ZombieSpiderBehaviour::OnZombieDied(const Engine::Ref<IKillableEntity>& entity,
                                         const std::optional<DamageInfo>& damage) {
    BehaviourBase::OnZombieDied(entity, damage);
    if (m_ZombieSpiderAnimator) m_ZombieSpiderAnimator->ForceStopShake();
    ReleaseFaceHugger();
    // A body that dies on the player's face falls from where it clings, not with the camera.
    HandBackSkin();
    auto owner = zombie();
    // An entirely blank record counts as none. Such deaths, like instant kills, get the clean-up
    // above but neither the push nor the blast.
    const bool noRecord =
        !damage || (damage->type == DamageInfo::None && damage->damageAmount == 0 && !damage->damageFrom);
    if (!owner || noRecord || damage->type == DamageInfo::InstantKill) return;
    if (m_Ragdoll) m_Ragdoll->AddExternalForce(Engine::Vector3(0, 5, 0), Engine::Vector3(0));
    // Only a spider that killed itself explodes at once, at its centre. Killed by anyone else it
    // is just pushed upwards, and the blast is left to OnRagdollCollision.
    if (damage->damageFrom.get() != static_cast<IGameEntity*>(owner.get())) return;
    auto health = owner->destroyableObject();
    Explode(true, health ? health->GetCenterPosition() : owner->transform().position());
}

void ZombieSpiderBehaviour::OnRagdollCollision(const Engine::Collision& collision) {
    auto owner = zombie();
    if (!owner) return;
    owner->dieParams.time = 0.5f;
    // A collision may carry no contacts, and the body's own position then stands in for the first
    // contact point.
    Explode(false, collision.contacts.empty() ? owner->transform().position() : collision.contacts[0].point);
}

void ZombieSpiderBehaviour::Explode(bool suicide, Engine::Vector3 position) {
    auto owner = zombie();
    if (!owner || !m_Explosive) return;
    // Further contacts of the same body must not set off another blast; Initialize subscribes
    // again for the next life.
    UnsubscribeCollision();
    m_Setup->Explode(*owner, *m_Explosive, m_Particles.get(), suicide, position);
    if (m_WasOnFace && m_PlayerController && m_PlayerController->facehuggered) m_PlayerController->facehuggered = false;
}

}  // namespace Kelvo
