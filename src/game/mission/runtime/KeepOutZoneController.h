/*
 * Gives mission code a guarded zone to switch on, give health to and listen to, while the enemy
 * handling stays in private engine callbacks. The health is kept in a separate DestroyableObject,
 * and the outcome leaves through two events. A second component just holds a reference to such a
 * zone.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

/// A zone of a mission description that enemies must not reach: each one that enters it takes the zone's health by
/// its damage and is killed or sent back; the zone is captured when its health is gone.
class KeepOutZoneController : public Engine::Component, public IGameEntity, public Engine::IPhysicsListener {
public:
    enum class ZoneReached : int32_t { KillEnemy = 0, RespawnEnemy = 1 };

    static void Describe(Engine::Type<KeepOutZoneController>& type) {
        type.Name("Kelvo::KeepOutZoneController")
            .Base<Engine::Component>()
            .Interface<IGameEntity>()
            .Interface<Engine::IPhysicsListener>()
            .Field("isAllyZone", &KeepOutZoneController::isAllyZone)
            .Field("destroyableObject", &KeepOutZoneController::m_DestroyableObject)
            .Field("zone", &KeepOutZoneController::zone)
            .Field("zoneReached", &KeepOutZoneController::m_ZoneReached)
            .Field("killDelay", &KeepOutZoneController::killDelay);
    }

    // Goes through SetEnabled so that OnEnable and OnDisable switch the trigger box along with the
    // component.
    void isZoneActive(bool active) { SetEnabled(active); }
    bool isZoneReachedKillEnemy() const { return m_ZoneReached == ZoneReached::KillEnemy; }
    // Sets the maximum before refilling, so that the refill works from the new value; the
    // destroyable object must be set.
    void SetHpAndRefill(float hp);
    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    GameFaction gameFaction() const override { return GameFaction::Allies; }

    bool isAllyZone = false;
    Engine::Ref<Engine::BoxCollider> zone;
    // Passed on as the kill's inTime; plays no part when enemies are respawned.
    float killDelay = 2;
    // Raised when the zone's own health object reports its death; OnDestroy drops the listeners.
    Engine::Event<> ZoneCaptured;
    // Raised for each counted enemy, after the zone is hit and before the enemy is killed or
    // respawned.
    Engine::Event<> EnemyReachedZone;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnZoneDead(const Engine::Ref<DestroyableObject>& zoneHealth, const DamageInfo& damage);

    Engine::Ref<DestroyableObject> m_DestroyableObject;
    ZoneReached m_ZoneReached = ZoneReached::KillEnemy;
};

inline void Describe(Engine::EnumType<KeepOutZoneController::ZoneReached>& type) {
    KELVO_ENUM_VALUES(type, KeepOutZoneController::ZoneReached, KillEnemy, RespawnEnemy);
}

/// Names the keep-out zone of a mission description.
class KeepOutZoneReference : public Engine::Component {
public:
    static void Describe(Engine::Type<KeepOutZoneReference>& type) {
        type.Name("Kelvo::KeepOutZoneReference")
            .Base<Engine::Component>()
            .Field("zoneController", &KeepOutZoneReference::zoneController);
    }
    Engine::Ref<KeepOutZoneController> zoneController;
};

}  // namespace Kelvo
