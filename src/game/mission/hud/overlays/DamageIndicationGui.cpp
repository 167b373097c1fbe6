/*
 * Waits for the mission to start, then listens to the player's health if the player is the
 * enemies' target, and rents one record from the pool for each damaging hit. The record places
 * itself, fades and returns to the pool without further calls from here. The body reference
 * doubles as the listening flag: it is set when the handlers are attached and cleared when death
 * or destruction detaches them.
 */
#include "game/mission/hud/overlays/DamageIndicationGui.h"

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/hud/overlays/DamageIndicationRecord.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(DamageIndicationGui);

void DamageIndicationGui::Construct(Engine::Ref<PlayerController> player, Engine::Ref<KelvoPool> pool,
                                    Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_Player = std::move(player);
    m_Pool = std::move(pool);
    // A live subscription is kept, so a repeated call does not subscribe a second time.
    if (m_MissionStartEvent.IsDisposed() && eventAggregator)
        m_MissionStartEvent =
            eventAggregator->Subscribe<MissionStartedEvent>(this, &DamageIndicationGui::OnMissionStarted);
}

void DamageIndicationGui::Start() { PoolTemplate(); }

// Can be called any number of times: the template is added only while the pool lacks it.
void DamageIndicationGui::PoolTemplate() {
    if (m_Pool && m_RecordTemplate && !m_Pool->PoolContainsObject(*m_RecordTemplate))
        m_Pool->AddPrefabToPool(m_RecordTemplate, "");
}

void DamageIndicationGui::OnDestroy() {
    m_MissionStartEvent.Dispose();
    StopListening();
}

void DamageIndicationGui::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // Only the first start counts. Later ones would attach the health handlers again on top of
    // those already there.
    m_MissionStartEvent.Dispose();
    if (!m_Player || !m_Player->missionSetting()) return;
    // Where the enemies attack something else, the player's own hits tell nothing of the fight.
    auto body = m_Player->destroyableObject();
    // The attack target must already be set when the start event arrives, because it is compared
    // just this once.
    if (!body || m_Player->missionSetting()->attackTarget() != body) return;
    m_Body = body;
    m_Body->HealthChanged.Add(this, &DamageIndicationGui::OnHealthChanged);
    m_Body->Dead.Add(this, &DamageIndicationGui::OnDead);
}

void DamageIndicationGui::OnHealthChanged(const std::optional<DamageInfo>& change) {
    // Changes without damage details, and those whose amount is zero or negative, draw no arc.
    if (!change || change->damageAmount <= 0 || !m_Pool) return;
    // A hit may come in the frame in which a lesson shows the section again, before its start has run.
    PoolTemplate();
    auto record = m_Pool->Rent<DamageIndicationRecord>();
    if (!record) return;
    record->transform().SetParent(&transform(), false);
    // The player needs no check here, since this handler is attached only after OnMissionStarted
    // has found one.
    record->ShowDamageIndication(m_Pool, *m_Player, m_Player->gameCamera().get(), *change);
}

void DamageIndicationGui::OnDead(const Engine::Ref<DestroyableObject>& /*body*/, const DamageInfo& /*info*/) {
    StopListening();
}

// Runs on death and again on destruction; the cleared body makes the second call do nothing.
void DamageIndicationGui::StopListening() {
    if (!m_Body) return;
    m_Body->HealthChanged.Remove(this, &DamageIndicationGui::OnHealthChanged);
    m_Body->Dead.Remove(this, &DamageIndicationGui::OnDead);
    m_Body = {};
}

}  // namespace Kelvo
