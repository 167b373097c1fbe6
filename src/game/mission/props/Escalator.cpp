/*
 * Animates an escalator from the game clock and marks enemies as riding it. Start records where
 * the parts stand and which way the steps run; Update then places each part at that start plus an
 * offset worked out from the time alone, so no error adds up from frame to frame. The trigger at
 * each end shares no state with the moving parts: it only flips the escalatorState on the enemy's
 * movement.
 */
#include "game/mission/props/Escalator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"

namespace Kelvo {

KELVO_REGISTER(Escalator);
KELVO_REGISTER(EscalatorZombieSpeedTrigger);

void Escalator::Describe(Engine::Type<Escalator>& type) {
    type.Name("Kelvo::Escalator")
        .Base<Engine::Component>()
        .Field("top", &Escalator::m_Top)
        .Field("bottom", &Escalator::m_Bottom)
        .Field("base", &Escalator::m_Base)
        .Field("speed", &Escalator::m_Speed)
        .Field("animTime", &Escalator::m_AnimTime);
}

Engine::Vector3 Escalator::BaseOffset(Engine::Vector3 direction, float time, float period, float speed) {
    // With period 1 and speed 2, time 2.25 is 0.25 into the loop, so the offset is 0.5 along the
    // direction.
    return direction * (std::fmod(time, period) * speed);
}

Engine::Vector3 Escalator::LandingOffset(Engine::Vector3 direction, float time, float period, float speed) {
    // The landings slide level: only the steps climb.
    return BaseOffset(Engine::Vector3(direction.x, 0, direction.z), time, period, speed);
}

void Escalator::Start() {
    if (m_Top && m_Bottom) {
        // Without both landings the direction stays zero and no part moves; landings at the same
        // point would make normalize divide by zero.
        const Engine::Vector3 rise = m_Top->position() - m_Bottom->position();
        m_Dir = glm::length(rise) < 1e-5f ? Engine::Vector3(0) : glm::normalize(rise);
    }
    if (m_Top) m_TopStartPos = m_Top->position();
    if (m_Bottom) m_BottomStartPos = m_Bottom->position();
    if (m_Base) m_BaseStartPos = m_Base->position();
}

void Escalator::Update() {
    // fmod by a zero period gives NaN, which would end up in the positions.
    if (m_AnimTime <= 0) return;
    const float time = Engine::Time::floatTime();
    if (m_Base) m_Base->SetPosition(m_BaseStartPos + BaseOffset(m_Dir, time, m_AnimTime, m_Speed));
    const Engine::Vector3 landing = LandingOffset(m_Dir, time, m_AnimTime, m_Speed);
    if (m_Top) m_Top->SetPosition(m_TopStartPos + landing);
    if (m_Bottom) m_Bottom->SetPosition(m_BottomStartPos + landing);
}

void Escalator::OnDisable() {
    for (const auto& trigger : GetComponentsInChildren<EscalatorZombieSpeedTrigger>(true)) trigger->SetEnabled(false);
}

void EscalatorZombieSpeedTrigger::Describe(Engine::Type<EscalatorZombieSpeedTrigger>& type) {
    type.Name("Kelvo::EscalatorZombieSpeedTrigger")
        .Base<Engine::Component>()
        .Field("trigger", &EscalatorZombieSpeedTrigger::m_Trigger)
        .Field("place", &EscalatorZombieSpeedTrigger::m_Place);
}

// Mirrored by OnDisable, so switching the trigger off and on again leaves one subscription, not
// two.
void EscalatorZombieSpeedTrigger::OnEnable() {
    if (!m_Trigger) return;
    m_Trigger->StartDetecting();
    m_Trigger->ObjectDetected.Add(this, &EscalatorZombieSpeedTrigger::OnObjectDetected);
}

void EscalatorZombieSpeedTrigger::OnDisable() {
    if (!m_Trigger) return;
    m_Trigger->StopDetecting();
    m_Trigger->ObjectDetected.Remove(this, &EscalatorZombieSpeedTrigger::OnObjectDetected);
}

// Works as a toggle: an enemy stepping on at Start gets InDirection, and the trigger at End sets
// it back to None. m_Place counts only while the state is None.
void EscalatorZombieSpeedTrigger::OnObjectDetected(const Engine::Ref<DestroyableObject>& object,
                                                   const Engine::Vector3& /*at*/) {
    // Anything detected that is not a zombie with a movement ends up null here and is ignored.
    auto zombie = object && object->owner() ? object->owner().As<Zombie>() : nullptr;
    auto movement = zombie ? zombie->movement() : nullptr;
    if (!movement) return;
    // Stepping on at one end starts the ride; stepping off at either end ends it.
    if (movement->escalatorState != EscalatorState::None)
        movement->escalatorState = EscalatorState::None;
    else
        movement->escalatorState =
            m_Place == EscalatorPlace::Start ? EscalatorState::InDirection : EscalatorState::Opposite;
}

}  // namespace Kelvo
