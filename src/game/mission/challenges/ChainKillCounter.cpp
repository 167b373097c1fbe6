/*
 * Counts headshot kills by the player that follow each other within a time window.
 * ChainKillDetection listens to its object's health and passes the hit that left it dead to the
 * counter, which keeps its own clock and raises an event when the chain grows or runs out.
 */
#include "game/mission/challenges/ChainKillCounter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(ChainKillCounter);
KELVO_REGISTER(ChainKillDetection);

void ChainKillCounter::RegisterEnemyDeath(const DamageInfo& hit) {
    if (!hit.headshot || !hit.IsFrom<PlayerController>()) return;
    m_LastKillTime = m_Time;
    ++m_ChainNumber;
    ChainKillIncrease.Raise(m_ChainNumber);
}

// With a window of 5 seconds, 2 seconds after a kill give 1 - 2 / 5 = 0.6.
float ChainKillCounter::cooldown() const {
    const float x = (m_Time - m_LastKillTime) / m_ChainCooldownSeconds;
    return x < 0 ? 1 : 1 - std::min(x, 1.0f);
}

void ChainKillCounter::Update() {
    m_Time += Engine::Time::deltaTime();
    if (m_Time > m_LastKillTime + m_ChainCooldownSeconds && m_ChainNumber > 0) {
        // Cleared before the event, so listeners already see no chain and the next frame does not
        // raise it again.
        m_ChainNumber = 0;
        ChainKillEnd.Raise();
    }
}

void ChainKillDetection::Awake() {
    m_DestroyableObject = GetComponent<DestroyableObject>();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &ChainKillDetection::OnHealthChanged);
}

void ChainKillDetection::OnDestroy() {
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &ChainKillDetection::OnHealthChanged);
}

// Health changes without a hit or a hit part are passed over, so such a death never counts towards
// a chain.
void ChainKillDetection::OnHealthChanged(const std::optional<DamageInfo>& hit) {
    if (!hit || !hit->part || !m_ChainKillCounter) return;
    Engine::Ref<DestroyableObject> body = hit->part->destroyableObject();
    if (body && !body->isAlive()) m_ChainKillCounter->RegisterEnemyDeath(*hit);
}

}  // namespace Kelvo
