/*
 * Lets an enemy change between walking and flying by animating its height and switching the areas
 * its navigation agent may use. TakingOff and Landing both run ChangeHeight, which takes the agent
 * out of control, moves the body and then hands control back at the new base offset. Init has to
 * come first, as it stores the walking mask that Landing, CanLand and Die rely on.
 */
#include "game/mission/enemies/movement/ZombieMovementFlying.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/formation/FormationAgent.h"

namespace Kelvo {

KELVO_REGISTER(ZombieMovementFlying);

void ZombieMovementFlying::Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
                                Engine::Ref<ZombieType> kind) {
    ZombieMovementBase::Init(std::move(zombie), std::move(agent), std::move(kind));
    m_IsFlying = false;
    // Remembered here because taking off replaces the agent's mask.
    if (this->agent()) m_AreaMask = this->agent()->areaMask();
}

void ZombieMovementFlying::Die() {
    ZombieMovementBase::Die();
    if (agent()) agent()->SetAreaMask(m_AreaMask);
}

// Stored for the next take-off and passed on at once when already flying, so a walking enemy keeps
// its present acceleration.
void ZombieMovementFlying::flyAcceleration(float value) {
    m_FlyAcceleration = value;
    if (m_IsFlying) acceleration(value);
}

float ZombieMovementFlying::offset() const { return agent() ? agent()->baseOffset() : 0.f; }

void ZombieMovementFlying::offset(float value) {
    if (agent()) agent()->SetBaseOffset(value);
}

Engine::Task<> ZombieMovementFlying::TakingOff(float offset, Engine::Quaternion rotation) {
    // Rising takes 1 second, landing half of that.
    return ChangeHeight(offset, 1, rotation, true, kFlyingAreaMask);
}

Engine::Task<> ZombieMovementFlying::Landing(Engine::Quaternion rotation) {
    return ChangeHeight(0, 0.5f, rotation, false, m_AreaMask);
}

Engine::Task<> ZombieMovementFlying::Rotate(float duration, Engine::Quaternion endRotation) {
    AnimateRotation(endRotation, duration);
    while (isChangingRotation()) co_await Engine::Wait::NextFrame();
}

Engine::Task<> ZombieMovementFlying::ChangeOffset(float offset, float duration, Engine::Quaternion endRotation) {
    auto owner = zombie();
    if (!owner || !agent()) co_return;
    AnimateRotation(endRotation, duration);
    const float from = this->offset();
    // Going from 2 to 4 in 1 second, the offset is 2.5 after 0.25 seconds. The ratio is capped at
    // 1 so that a long last frame can't overshoot, and a duration of zero skips the loop and sets
    // the end value directly.
    for (float elapsed = 0; elapsed < duration;) {
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::deltaTime();
        this->offset(glm::mix(from, offset, std::min(1.f, elapsed / duration)));
    }
    this->offset(offset);
}

Engine::Task<> ZombieMovementFlying::ChangeHeight(float offset, float duration, Engine::Quaternion endRotation,
                                                  bool fly, uint32_t areaMask) {
    auto owner = zombie();
    auto navigation = agent();
    if (!owner || !navigation) co_return;
    // The agent is off while the position is animated, otherwise both would move the body.
    navigation->SetEnabled(false);
    navigation->SetAreaMask(areaMask);
    auto ground = Engine::Navigation::SamplePosition(owner->transform().position(), 4, areaMask);
    // With no ground within 4 for the new mask, the agent is switched on again and the flying
    // state stays as it was.
    if (!ground) {
        navigation->SetEnabled(true);
        co_return;
    }
    // Set before the climb, so an acceleration given during it already counts as one for flight.
    m_IsFlying = fly;
    AnimateRotation(endRotation, duration);
    AnimatePosition(ground->position + Engine::Vector3(0, offset, 0), duration, false);
    co_await WaitForPosition();
    // Takes over the height that the animation reached. With ground at 1 and an offset of 3 the
    // body ends at 4, and the agent then holds it 3 above its place on the ground.
    navigation->SetBaseOffset(offset);
    if (!formationAgent() || !formationAgent()->target()) {
        navigation->SetEnabled(true);
        co_return;
    }
    navigation->SetStoppingDistance(fly ? 0.3f : 0.f);
    navigation->SetAutoBraking(true);
    navigation->SetAcceleration(fly ? m_FlyAcceleration : 20.f);
    navigation->SetEnabled(true);
    // The agent must be enabled before it can be warped. It goes to the ground point, not the
    // body's height, since the base offset supplies the rest; the path is recovered from there.
    navigation->Warp(ground->position);
    formationAgent()->RecoverPath();
}

// Uses the walking mask even in flight: there must be ground within 5 of the position and a full
// path from it to the target. A partial path counts as no.
bool ZombieMovementFlying::CanLand(Engine::Vector3 actualPosition, Engine::Vector3 targetPosition) const {
    auto ground = Engine::Navigation::SamplePosition(actualPosition, 5, m_AreaMask);
    if (!ground) return false;
    return Engine::Navigation::CalculatePath(ground->position, targetPosition, m_AreaMask).status ==
           Engine::NavPathStatus::Complete;
}

}  // namespace Kelvo
