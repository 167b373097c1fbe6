/*
 * Feeds an allied soldier's animator and turns its bones on top of the clips. Update points the
 * weapon and smooths the movement speed and the shooting layer's weight. LookAt divides the angle
 * to a target between the root and the upper body and starts a timed blend, which LateUpdate
 * applies to the bones. If the soldier stands still and the root has to turn, a routine plays the
 * stepping motion meanwhile. Update and LateUpdate do nothing between OnKilled and Reset.
 */
#include "game/mission/allies/AllyCharacterAnimator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "game/mission/allies/AllyCharacter.h"

namespace Kelvo {

KELVO_REGISTER(AllyCharacterAnimator);

namespace {

const Engine::Vector3 kUp(0, 1, 0);

// Eases in and out for t from 0 to 1: 0.25 gives about 0.156 and 0.5 gives 0.5. Callers clamp t
// first.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void AllyCharacterAnimator::Describe(Engine::Type<AllyCharacterAnimator>& type) {
    type.Name("Kelvo::AllyCharacterAnimator")
        .Base<Engine::Component>()
        .Field("m_UpperBodyBone", &AllyCharacterAnimator::m_UpperBodyBone)
        .Field("m_RootBone", &AllyCharacterAnimator::m_RootBone)
        .Field("m_Weapon", &AllyCharacterAnimator::m_Weapon)
        .Field("m_WeaponAim", &AllyCharacterAnimator::m_WeaponAim)
        .Field("m_MaxShootLayerWeight", &AllyCharacterAnimator::m_MaxShootLayerWeight)
        .Method("OnShot", &AllyCharacterAnimator::OnShot)
        .Method("BarrelPicked", &AllyCharacterAnimator::BarrelPicked)
        .Method("BarrelThrowed", &AllyCharacterAnimator::BarrelThrowed);
}

void AllyCharacterAnimator::Awake() {
    m_Animator = GetComponent<Engine::SceneAnimator>();
    m_Character = GetComponentInParent<AllyCharacter>();
    if (m_Character) m_Character->Killed.Add(this, &AllyCharacterAnimator::OnKilled);
    // A soldier starts with its weapon lowered: the shooting layer comes in only with a shot.
    if (m_Animator && m_Animator->layerCount() > kShootingLayer) m_Animator->SetLayerWeight(kShootingLayer, 0);
}

// Looks only for bones still missing; Update calls it again each frame until both are found.
void AllyCharacterAnimator::FindBones() {
    auto model = GetComponent<Engine::ModelRenderer>();
    if (!model) return;
    if (!m_UpperBody)
        if (auto* bone = model->FindNode(m_UpperBodyBone)) m_UpperBody = Engine::Ref<Engine::Transform>(bone);
    if (!m_Root)
        if (auto* bone = model->FindNode(m_RootBone)) m_Root = Engine::Ref<Engine::Transform>(bone);
}

void AllyCharacterAnimator::OnDestroy() {
    if (m_Character) m_Character->Killed.Remove(this, &AllyCharacterAnimator::OnKilled);
}

void AllyCharacterAnimator::OnKilled(const Engine::Ref<IKillableEntity>& /*entity*/,
                                     const std::optional<DamageInfo>& /*damage*/) {
    if (m_Animator) {
        // Set before the trigger so that the value is in place when the animator acts on it.
        m_Animator->SetFloat("DieRandom", Engine::Random::Shared().Range(0.0f, 1.0f));
        m_Animator->SetTrigger("Die");
        // Update stops writing the speed once the soldier is killed, so the last value has to be
        // set here.
        m_Animator->SetFloat("MoveSpeed", 0);
    }
    m_Killed = true;
}

float AllyCharacterAnimator::SoldierSpeed() const { return m_Character ? glm::length(m_Character->velocity()) : 0.0f; }

void AllyCharacterAnimator::Shoot() {
    // Each shot restarts a five-second window; when it has passed, Update lets the shooting layer
    // fade out.
    m_ShootEndTime = Engine::Time::floatTime() + 5;
    m_TargetShootingLayerWeight = m_MaxShootLayerWeight;
    canShoot = false;
    if (m_Animator) m_Animator->SetTrigger("Shoot");
}

void AllyCharacterAnimator::UseBarrel() {
    if (m_Animator) m_Animator->SetBool("UseBarrel", true);
}

Engine::Task<> AllyCharacterAnimator::PlayAndWait(std::string trigger, std::string event) {
    // The flag outlives a routine that is stopped while it waits.
    auto arrived = std::make_shared<bool>(false);
    // Subscribed before the trigger is set, so that an early event is not missed.
    AnimationEvent.Add(this, [arrived, event](const std::string& name) { *arrived = *arrived || name == event; });
    if (m_Animator) m_Animator->SetTrigger(trigger);
    while (!*arrived) co_await Engine::Wait::NextFrame();
    // Removes every handler registered for this object, so two of these waits must not overlap:
    // the first to finish would cut the other off from its event.
    AnimationEvent.RemoveAll(this);
}

Engine::Task<> AllyCharacterAnimator::PickUpBarrel() { return PlayAndWait("PickupBarrel", "BarrelPicked"); }

Engine::Task<> AllyCharacterAnimator::ThrowBarrel() { return PlayAndWait("ThrowBarrel", "BarrelThrowed"); }

void AllyCharacterAnimator::Reset() {
    m_Killed = false;
    if (m_Animator) m_Animator->Rebind();
}

void AllyCharacterAnimator::Update() {
    if (m_Killed) return;
    if (!m_UpperBody || !m_Root) FindBones();
    if (m_Weapon && m_WeaponAim) {
        const Engine::Vector3 way = m_WeaponAim->position() - m_Weapon->position();
        // A direction of almost no length defines no rotation; the weapon then keeps its last one.
        if (glm::length(way) > 1e-5f) m_Weapon->SetRotation(Engine::Quaternions::LookRotation(way, kUp));
    }
    const float dt = Engine::Time::deltaTime();
    m_MoveSpeed = Engine::Mathf::SmoothDamp(m_MoveSpeed, SoldierSpeed(), m_DeltaMovementSpeed, 0.2f, dt);
    // TurnOnTheSpot holds this parameter at 0 while it runs, so the smoothed speed is tracked but
    // not written.
    if (!m_Turning.IsRunning() && m_Animator) m_Animator->SetFloat("MoveSpeed", m_MoveSpeed);
    if (Engine::Time::floatTime() > m_ShootEndTime) m_TargetShootingLayerWeight = 0;
    if (m_Animator && m_Animator->layerCount() > kShootingLayer) {
        const float weight = m_Animator->GetLayerWeight(kShootingLayer);
        // Continues from the animator's current weight, with the rate of change kept in the field
        // between frames.
        m_Animator->SetLayerWeight(kShootingLayer, Engine::Mathf::SmoothDamp(weight, m_TargetShootingLayerWeight,
                                                                             m_DeltaShootingLayerWeight, 0.5f, dt));
    }
}

// The twist in degrees at this point of the blend. LookAt uses it as the start of the next blend,
// so a new target midway causes no jump.
float AllyCharacterAnimator::UpperBodyAngle() const {
    const float t = std::clamp(m_LookAtActualTime / m_LookAtTotalAnimTime, 0.0f, 1.0f);
    return m_UpperBodyRotation + Smooth(t) * (m_TargetUpperBodyRotation - m_UpperBodyRotation);
}

void AllyCharacterAnimator::LateUpdate() {
    if (m_Killed) return;
    m_LookAtActualTime += Engine::Time::deltaTime();
    const float s = Smooth(std::clamp(m_LookAtActualTime / m_LookAtTotalAnimTime, 0.0f, 1.0f));
    if (m_Root) m_Root->SetLocalRotation(Engine::Quaternions::Slerp(m_RootRotation, m_TargetRootRotation, s));
    // The twist goes on top of the bone's current rotation, so the clip has to pose the bone
    // afresh each frame or the twist would add up.
    if (m_UpperBody)
        m_UpperBody->SetRotation(m_UpperBody->rotation() * Engine::Quaternions::AngleAxis(UpperBodyAngle(), kUp));
}

void AllyCharacterAnimator::LookAt(Engine::Vector3 position) {
    const Engine::Transform* parent = transform().parent();
    const Engine::Vector3 forward = parent ? parent->forward() : transform().forward();
    const Engine::Vector3 delta = position - transform().position();
    const Engine::Vector3 flatForward(forward.x, 0, forward.z), flatDelta(delta.x, 0, delta.z);
    float c = 0;
    // A target directly above or below has no direction on the ground plane and leaves the angle
    // at 0. The clamp keeps rounding from pushing the dot product outside the range of acos.
    if (glm::length(flatForward) > 1e-5f && glm::length(flatDelta) > 1e-5f)
        c = glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(flatForward), glm::normalize(flatDelta)), -1.0f, 1.0f)));
    // The arc cosine has no sign, so the cross product supplies it: facing +z, a target towards +x
    // gives 90 and one towards -x gives -90.
    if (!(forward.z * delta.x - forward.x * delta.z > 0)) c = -c;
    // Has to come before the timer and the targets change, since UpperBodyAngle reads them.
    m_UpperBodyRotation = UpperBodyAngle();
    m_RootRotation = m_Root ? m_Root->localRotation() : Engine::Quaternions::identity;
    m_LookAtActualTime = 0;
    // The part of the angle beyond the upper body's limit goes to the root. Were the limit 60, an
    // angle of -100 would give the root -40 and the upper body -60.
    const float excess = (c < 0 ? -1.0f : 1.0f) * std::max(std::abs(c) - kMaxUpperBodyRot, 0.0f);
    m_TargetUpperBodyRotation = c - excess;
    m_TargetRootRotation = Engine::Quaternions::AngleAxis(excess, kUp);
    // The time grows with the root's turn; the added 0.1 keeps the divisor above zero when the
    // root need not move.
    m_LookAtTotalAnimTime = Engine::Quaternions::Angle(m_TargetRootRotation, m_RootRotation) / kRotSpeed + 0.1f;
    // A turn already running needs no restart, because its loop reads the new target itself.
    if (SoldierSpeed() < 0.1f && excess != 0 && !m_Turning.IsRunning()) m_Turning = StartRoutine(TurnOnTheSpot());
}

// Only plays the stepping motion, while LateUpdate does the turning. It ends within 3 degrees of
// the target or as soon as the soldier moves off.
Engine::Task<> AllyCharacterAnimator::TurnOnTheSpot() {
    while (SoldierSpeed() < 0.1f && m_Root &&
           Engine::Quaternions::Angle(m_Root->localRotation(), m_TargetRootRotation) > 3) {
        if (m_Animator) {
            m_Animator->SetFloat("MoveSpeed", 0);
            m_Animator->SetFloat("RotateSpeed", 1);
        }
        co_await Engine::Wait::NextFrame();
    }
    if (m_Animator) m_Animator->SetFloat("RotateSpeed", 0);
}

}  // namespace Kelvo
