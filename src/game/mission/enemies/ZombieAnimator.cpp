#include "game/mission/enemies/ZombieAnimator.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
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
    m_Stunned = false;
    m_IsLevitating = false;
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
    animator->SetFloat("RunValue", Engine::Random::Shared().Range(0.f, 1.f));
    // A kind with a slower swing plays the shared clip slower, so its damage frame comes later. This is the
    // swing's own speed: "AttackValue" picks the attack variant.
    animator->SetFloat("AttackSpeed", attackDuration > 0 ? m_AttackClipLength / attackDuration : 1);
}

void ZombieAnimator::SetMoveSpeed(float speed) {
    if (auto animator = sceneAnimator()) animator->SetFloat("MoveAnimSpeed", speed);
}

void ZombieAnimator::Attack(bool /*stopMove*/, std::function<void()> onAttackEnded) {
    EndAttack();
    m_OnAttackEnded = std::move(onAttackEnded);
    if (auto animator = sceneAnimator()) {
        animator->SetFloat("AttackValue", Engine::Random::Shared().Range(0.f, 1.f));
        animator->SetTrigger("StartAttack");
        animator->ResetTrigger("AttackFinished");
        animator->SetFloat("MoveAnimSpeed", 0);
    }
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
    if (zone.empty() && !m_HitZones.empty()) zone = m_HitZones.front();
    // The flinch blends from the head's snap (0) to the body's stagger (1).
    if (!zone.empty()) Hit(zone == "Head" ? 0.f : 1.01f);
    return zone;
}

float ZombieAnimator::Hit(float value) {
    const auto now = static_cast<float>(Engine::Time::time());
    if (now - m_LastHardHit < m_HitHardAfter) return -1;
    m_HitTimes.push_back(now);
    // More than the limit of hits since the newest one older than the window makes this one hard; that entry
    // takes the current time, so the burst is counted afresh.
    float hard = 0;
    for (size_t i = m_HitTimes.size(); i-- > 0;) {
        if (now - m_HitTimes[i] <= m_HitHardAfter) continue;
        m_HitTimes[i] = now;
        if (static_cast<int>(m_HitTimes.size() - 1 - i) > m_HardHitsLimit) {
            m_LastHardHit = now;
            hard = 0.5f;
        }
        break;
    }
    const float hitValue = hard + value + (Engine::Random::Shared().Range(0.f, 1.f) > 0.5f ? 0.01f : 0.25f);
    if (auto animator = sceneAnimator()) {
        animator->SetTrigger("Hit");
        animator->SetFloat("HitValue", hitValue);
    }
    return hitValue;
}

void ZombieAnimator::Stun(bool stunned, float cycleOffset) {
    auto animator = sceneAnimator();
    if (!animator) return;
    m_Stunned = stunned;
    animator->SetFloat("BaseSpeed", m_Stunned || m_Frozen ? 0.f : 1.f);
    animator->SetFloat("StunnedCycleOffset", cycleOffset);
    animator->SetBool("Stunned", stunned);
    // A stunned enemy drops its swing.
    if (stunned) EndAttack();
}

void ZombieAnimator::Crawl() {
    m_Crawling = true;
    if (auto animator = sceneAnimator()) animator->SetBool("IsCrawling", true);
}

void ZombieAnimator::StopCrawling() {
    m_Crawling = false;
    if (auto animator = sceneAnimator()) animator->SetBool("IsCrawling", false);
}

float ZombieAnimator::JumpOffValue(OffMeshLinkState state, float height, float random) {
    if (state == OffMeshLinkState::FenceDown) return height > 1.3f ? -1.f : -0.5f;
    return height < 0.5f ? 0.f : random;
}

float ZombieAnimator::JumpOnValue(OffMeshLinkState state, float height) {
    if (state == OffMeshLinkState::FenceUp) return height > 1.3f ? -1.f : -0.5f;
    if (height < 0.5f) return 0;
    if (height < 1) return 0.261f;
    if (height < 1.5f) return 0.511f;
    return 1;
}

void ZombieAnimator::JumpOff(OffMeshLinkState state, float height) {
    auto animator = sceneAnimator();
    if (!animator) return;
    animator->SetFloat("JumpValue", JumpOffValue(state, height, Engine::Random::Shared().Range(0.25f, 1.f)));
    animator->SetTrigger("JumpOff");
}

void ZombieAnimator::JumpOn(OffMeshLinkState state, float height) {
    auto animator = sceneAnimator();
    if (!animator) return;
    animator->SetFloat("JumpValue", JumpOnValue(state, height));
    animator->SetTrigger("JumpOn");
}

void ZombieAnimator::FinishJump() {
    if (auto animator = sceneAnimator()) animator->SetTrigger("FinishJump");
}

void ZombieAnimator::Levitate() {
    m_IsLevitating = true;
    if (auto animator = sceneAnimator()) animator->SetBool("IsLevitating", true);
}

void ZombieAnimator::StopLevitate() {
    m_IsLevitating = false;
    if (auto animator = sceneAnimator()) animator->SetBool("IsLevitating", false);
}

void ZombieAnimator::RefreshShield(bool refreshing) {
    if (auto animator = sceneAnimator()) animator->SetBool("RefreshingShield", refreshing);
}

void ZombieAnimator::Teleport(float forward, float right) {
    auto animator = sceneAnimator();
    if (!animator) return;
    animator->SetFloat("WarpForward", forward);
    animator->SetFloat("WarpRight", right);
}

void ZombieAnimator::Freeze(bool freeze) {
    m_Frozen = freeze;
    if (auto animator = sceneAnimator()) animator->SetFloat("BaseSpeed", m_Stunned || m_Frozen ? 0.f : 1.f);
}

}  // namespace Kelvo
