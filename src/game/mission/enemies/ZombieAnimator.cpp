#include "game/mission/enemies/ZombieAnimator.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"

namespace Kelvo {

KELVO_REGISTER(ZombieAnimator);

void ZombieAnimator::Describe(Engine::Type<ZombieAnimator>& type) {
    type.Name("Kelvo::ZombieAnimator")
        .Base<Engine::Component>()
        .Field("hitZones", &ZombieAnimator::m_HitZones)
        .Field("attackClipLength", &ZombieAnimator::m_AttackClipLength)
        .Method("DealDamage", &ZombieAnimator::DealDamage)
        .Method("AttackEnd", &ZombieAnimator::AttackEnd)
        .Method("Jump", &ZombieAnimator::Jump)
        .Method("Fall", &ZombieAnimator::Fall)
        .Method("Step", &ZombieAnimator::Step);
}

Engine::Ref<Engine::SceneAnimator> ZombieAnimator::sceneAnimator() const {
    return GetComponent<Engine::SceneAnimator>();
}

void ZombieAnimator::Reset(const Engine::Ref<Zombie>& /*zombie*/, float attackDuration) {
    m_OnAttackEnded = nullptr;
    m_Crawling = false;
    m_Frozen = false;
    SetEnabled(true);
    auto animator = sceneAnimator();
    if (!animator) return;
    // A life may begin before the skin's first frame: the controller is read now so the settings below hold.
    if (!animator->animator()) animator->Bind();
    animator->SetEnabled(true);
    animator->Play("Locomotion", 0);
    animator->Play("None", 1);
    animator->Play("None", 3);
    animator->SetBool("Stunned", false);
    animator->SetBool("IsCrawling", false);
    animator->SetFloat("BaseSpeed", 1);
    animator->SetFloat("MoveAnimSpeed", 0);
    // A kind with a slower swing plays the shared clip slower, so its damage frame comes later.
    animator->SetFloat("AttackValue", attackDuration > 0 ? m_AttackClipLength / attackDuration : 1);
}

void ZombieAnimator::SetMoveSpeed(float speed) {
    if (auto animator = sceneAnimator()) animator->SetFloat("MoveAnimSpeed", speed);
}

void ZombieAnimator::Attack(bool /*stopMove*/, std::function<void()> onAttackEnded) {
    EndAttack();
    m_OnAttackEnded = std::move(onAttackEnded);
    if (auto animator = sceneAnimator()) animator->SetTrigger("StartAttack");
}

void ZombieAnimator::DealDamage() {
    if (isAttacking()) AttackDamageFramePlayed.Raise();
}

void ZombieAnimator::AttackEnd() { EndAttack(); }

void ZombieAnimator::EndAttack() {
    // Taken out first: the callback may start the next swing at once.
    auto ended = std::move(m_OnAttackEnded);
    m_OnAttackEnded = nullptr;
    if (ended) ended();
}

std::string ZombieAnimator::Hit(const Engine::Vector3& hitPosition) {
    std::string zone;
    float nearest = std::numeric_limits<float>::max();
    for (const std::string& name : m_HitZones) {
        Engine::Transform* bone = Engine::FindDescendant(transform(), name);
        if (!bone) continue;
        const float distance = glm::distance(bone->position(), hitPosition);
        if (distance < nearest) {
            nearest = distance;
            zone = name;
        }
    }
    if (auto animator = sceneAnimator()) {
        // The flinch blends from the head's snap (0) to the body's stagger (1).
        animator->SetFloat("HitValue", zone == "Head" ? 0.f : 1.f);
        animator->SetTrigger("Hit");
    }
    return zone;
}

void ZombieAnimator::Stun(bool stunned, float cycleOffset) {
    auto animator = sceneAnimator();
    if (!animator) return;
    animator->SetFloat("StunnedCycleOffset", cycleOffset);
    animator->SetBool("Stunned", stunned);
    // A stunned enemy drops its swing.
    if (stunned) EndAttack();
}

void ZombieAnimator::Crawl() {
    m_Crawling = true;
    if (auto animator = sceneAnimator()) animator->SetBool("IsCrawling", true);
}

void ZombieAnimator::Freeze(bool freeze) {
    m_Frozen = freeze;
    if (auto animator = sceneAnimator()) animator->SetFloat("BaseSpeed", freeze ? 0.f : 1.f);
}

}  // namespace Kelvo
