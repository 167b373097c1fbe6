/*
 * Turns an enemy's entry into the zone's trigger box into damage to the zone, then a kill or
 * respawn of that enemy. Awake leaves the component disabled and the box follows its enabled
 * state, so nothing is counted until the zone is activated. The death of the zone's health object
 * comes back as its Dead event and goes out as ZoneCaptured.
 */
#include "game/mission/runtime/KeepOutZoneController.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/KelvoLayers.h"

namespace Kelvo {

KELVO_REGISTER(KeepOutZoneController);
KELVO_REGISTER(KeepOutZoneReference);

void KeepOutZoneController::Awake() {
    if (zone) {
        zone->SetTrigger(true);
        zone->SetEnabled(false);
    }
    if (m_DestroyableObject) m_DestroyableObject->Dead.Add(this, &KeepOutZoneController::OnZoneDead);
    SetEnabled(false);
}

void KeepOutZoneController::OnEnable() {
    if (zone) zone->SetEnabled(true);
}

void KeepOutZoneController::OnDisable() {
    if (zone) zone->SetEnabled(false);
}

void KeepOutZoneController::OnDestroy() { ZoneCaptured.Clear(); }

void KeepOutZoneController::SetHpAndRefill(float hp) {
    m_DestroyableObject->maxHP(hp);
    m_DestroyableObject->Refill(1);
}

void KeepOutZoneController::OnZoneDead(const Engine::Ref<DestroyableObject>&, const DamageInfo&) {
    ZoneCaptured.Raise();
}

void KeepOutZoneController::OnTriggerEnter(Engine::Collider& other) {
    if (!m_DestroyableObject || !m_DestroyableObject->isAlive()) return;
    const std::string& tag = other.gameObject().tag();
    if (tag != KelvoLayers::Tags::enemy && tag != KelvoLayers::Tags::enemyHead) return;
    Engine::Ref<DestroyablePart> part = other.GetComponent<DestroyablePart>();
    // A collider on a body part leads to the enemy's health through that part; a collider without
    // one must carry the health itself.
    Engine::Ref<DestroyableObject> enemyHealth =
        part ? part->destroyableObject() : other.GetComponent<DestroyableObject>();
    // An enemy already due to die is passed over, so its other colliders entering during the kill
    // delay do not charge the zone again.
    if (!enemyHealth || enemyHealth->havePlannedDeath() || !enemyHealth->isAlive()) return;
    Engine::Ref<Zombie> enemy = enemyHealth->GetComponent<Zombie>();
    if (!enemy) return;
    DamageInfo hit;
    hit.damageAmount = enemy->damage();
    hit.type = DamageInfo::InstantKill;
    hit.part = part;
    m_DestroyableObject->DoDamage(hit);
    EnemyReachedZone.Raise();
    if (m_ZoneReached == ZoneReached::RespawnEnemy) {
        enemy->Respawn();
        return;
    }
    DamageInfo kill;
    kill.damageAmount = std::numeric_limits<float>::max();
    kill.type = DamageInfo::InstantKill;
    kill.inTime = killDelay;
    enemyHealth->DoDamage(kill);
}

}  // namespace Kelvo
