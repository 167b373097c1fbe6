/*
 * Runs one enemy's standing idle from its placement to its waking. Start finds the eating
 * animation and turns the enemy away from the target, then hands over to the Idle coroutine, which
 * draws whether it sleeps or eats and polls WantsToWake a few times a second. The same polling
 * step drives RunMealClock, whose state lies in the sign of m_TimeToEat. On waking, Idle alerts
 * nearby friends, undoes the poses and finishes the task; ForceEnd undoes the poses when the
 * idling is cut short.
 */
#include "game/mission/enemies/tasks/IdleTaskStanding.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/animation/AnimationSupport.h"
#include "game/mission/enemies/tasks/PathGoals.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

namespace {

/// The middle of what the enemies attack, or where its object stands.
std::optional<Engine::Vector3> TargetCentre(const MissionSetting* setting) {
    auto target = setting ? setting->attackTarget() : nullptr;
    if (!target) return std::nullopt;
    if (auto attackTarget = target->GetComponent<AttackTarget>())
        return attackTarget->transform().TransformPoint(attackTarget->targetBounds().center);
    return target->transform().position();
}

}  // namespace

// The copy takes over the parameters but none of the progress, so once started it draws its own
// sleep and meals.
Engine::Ref<IZombieTask> IdleTaskStanding::Duplicate(Engine::Ref<Zombie> newZombie) const {
    return Engine::New<IdleTaskStanding>(m_ZombieSpawner, m_PlayerController, m_MissionSettings, std::move(newZombie),
                                         m_Parameters);
}

void IdleTaskStanding::Start() {
    m_EatAnimation = m_Zombie->GetComponentInChildren<EatingAnimationSupport>();
    if (auto centre = TargetCentre(m_MissionSettings.get())) {
        Engine::Vector3 toTarget = *centre - m_Zombie->transform().position();
        // Without the height difference the enemy turns about the vertical axis only and does not
        // tilt.
        toTarget.y = 0;
        if (glm::length(toTarget) > 1e-5f) {
            // It stands with its back more or less to the player.
            const int turn = Engine::Random::Shared().Range(75, 285);
            // A turn of 180 degrees faces straight away from the target; 75 or 285 is 15 degrees
            // short of side-on, still slightly towards it.
            const Engine::Vector3 facing =
                Engine::Quaternions::AngleAxis(static_cast<float>(turn), Engine::Vector3(0, 1, 0)) *
                glm::normalize(toTarget);
            m_Zombie->transform().SetRotation(Engine::Quaternions::LookRotation(facing));
        }
    }
    Run(Idle());
}

bool IdleTaskStanding::WantsToWake() const {
    if (idledFor(m_Parameters.maxIdleDuration) || m_WakeupTriggered) return true;
    auto target = m_MissionSettings ? m_MissionSettings->attackTarget() : nullptr;
    if (!target) return false;
    const Engine::Vector3 offset = target->transform().position() - m_Zombie->transform().position();
    return glm::dot(offset, offset) < m_Parameters.distanceToNotice * m_Parameters.distanceToNotice;
}

Engine::Task<> IdleTaskStanding::Idle() {
    const float pause = Engine::Random::Shared().Range(0.3f, 0.5f);
    m_IdlingStartTime = Engine::Time::time();
    auto& random = Engine::Random::Shared();
    m_Sleeping = random.value() < m_Parameters.sleepingProbability;
    // A sleeper never eats. At the default 0.05 each, about 5% sleep and 0.95 * 0.05, or 4.75%,
    // eat.
    m_WillEat = !m_Sleeping && m_EatAnimation && random.value() < m_Parameters.eatingProbability;
    m_TimeToEat = DrawBetween(m_Parameters.delayBeforeFirstEating);
    if (m_Sleeping)
        if (auto moves = m_Zombie->animator()) moves->Crawl();
    // A wake-up before minIdleDuration has passed has to wait for it, even one caused by
    // maxIdleDuration.
    while (!WantsToWake() || !idledFor(m_Parameters.minIdleDuration)) {
        RunMealClock(pause);
        RefreshShooters();
        co_await Engine::Wait::Seconds(pause);
    }
    WakeUp();
    StopEatingAndGetUp();
    // A sleeper gets up before it acts: the crawl pose plays on until the animator has left it.
    for (auto moves = m_Zombie->animator(); moves && moves->isCrawlingAnimPlaying();)
        co_await Engine::Wait::NextFrame();
    Finish(TaskEndReason::Success);
}

void IdleTaskStanding::RunMealClock(float pause) {
    if (!m_WillEat || !m_EatAnimation) return;
    // Zero or more counts down to a meal, below zero counts up to its end. With a pause of 0.4, a
    // delay of 1.0 goes 0.6, 0.2, -0.2: eating starts on the third step and the clock is set to,
    // say, -10.
    if (m_TimeToEat >= 0) {
        m_TimeToEat -= pause;
        if (m_TimeToEat < 0) {
            m_EatAnimation->StartEating();
            m_TimeToEat = -DrawBetween(m_Parameters.eatingDuration);
        }
        return;
    }
    m_TimeToEat += pause;
    if (m_TimeToEat < 0) return;
    m_TimeToEat = DrawBetween(m_Parameters.waitingDuration);
    if (m_TimeToEat > 0) m_EatAnimation->StopEating();
}

void IdleTaskStanding::WakeUp() {
    m_WasProvoked = true;
    if (!m_ZombieSpawner) return;
    const float radius = m_Parameters.notifyFriendsRadius;
    const auto aliens = m_ZombieSpawner->aliens();
    // Only living enemies whose active task is a standing idle are woken, sleepers included; one
    // exactly at the radius still counts.
    for (const auto& other : aliens) {
        if (!other || other == m_Zombie || !other->isAlive()) continue;
        auto standing = other->activeTask().As<IdleTaskStanding>();
        if (!standing) continue;
        if (glm::distance(other->transform().position(), m_Zombie->transform().position()) <= radius)
            standing->WakeupByFriend();
    }
}

void IdleTaskStanding::StopEatingAndGetUp() {
    if (m_TimeToEat < 0 && m_EatAnimation) m_EatAnimation->StopEating();
    if (auto moves = m_Zombie->animator()) moves->StopCrawling();
}

// Unlike Idle's own ending, this does not wait for the enemy to get up, and it copes with a
// missing enemy.
void IdleTaskStanding::ForceEnd() {
    if (m_EatAnimation) m_EatAnimation->StopEating();
    if (m_Zombie)
        if (auto moves = m_Zombie->animator()) moves->StopCrawling();
    IdleTaskBase::ForceEnd();
}

}  // namespace Kelvo
