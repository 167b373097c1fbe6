/*
 * Prepares the barrels for one mission and hands them out. When loading starts, the component
 * checks that the mission is its own and adds LoadBarrel to the work the loading waits for; that
 * loads the template and puts it in the shared pool. CreateBarrel later rents from the pool under
 * the same name, so it depends on the pool having been filled first.
 */
#include "game/mission/allies/AllyCharacterBarrelThrowingSetup.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourIronSkin.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/projectiles/DamagingProjectileBarrel.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::Setup {

using Engine::Ref;

KELVO_REGISTER(AllyCharacterBarrelThrowingSetup);

void AllyCharacterBarrelThrowingSetup::Describe(Engine::Type<AllyCharacterBarrelThrowingSetup>& type) {
    type.Name("Kelvo::Setup::AllyCharacterBarrelThrowingSetup")
        .Base<Engine::Component>()
        .Field("barrelPositions", &AllyCharacterBarrelThrowingSetup::barrelPositions)
        .Field("throwingPositions", &AllyCharacterBarrelThrowingSetup::throwingPositions)
        .Field("m_BarrelReference", &AllyCharacterBarrelThrowingSetup::m_BarrelReference);
}

void AllyCharacterBarrelThrowingSetup::Construct(Engine::Optional<Ref<KelvoPool>> pool,
                                                 Engine::Optional<Ref<Tarnwick::Core::EventAggregator>> events) {
    m_KelvoPool = std::move(pool.value);
    // Without an event source nothing calls OnLoadingStarted, and LoadBarrel, which is public, has
    // to be run by the caller.
    if (events.value)
        m_Loading = events.value->Subscribe<LoadingMissionComponentsEvent>(
            this, &AllyCharacterBarrelThrowingSetup::OnLoadingStarted);
}

void AllyCharacterBarrelThrowingSetup::OnLoadingStarted(const Ref<LoadingMissionComponentsEvent>& loading) {
    // Only the mission being loaded needs its barrels.
    if (!gameObject().activeInHierarchy()) return;
    // Each setup in the scene may hear the event, so it compares its own mission setting with that
    // of the map being loaded. The test on own matters, because two null settings would otherwise
    // count as equal.
    auto own = GetComponentInParent<MissionSetting>();
    auto loadingSetting = loading->map ? loading->map->missionSetting() : nullptr;
    if (own && own == loadingSetting) loading->WaitForLoad(LoadBarrel());
}

Engine::Task<> AllyCharacterBarrelThrowingSetup::LoadBarrel() {
    co_await Engine::Wait::NextFrame();
    auto prefab = m_BarrelReference.Load<Engine::GameObject>();
    m_Barrel = prefab ? prefab->GetComponent<DamagingProjectile>() : nullptr;
    // A missing template stops the load here with the asset's key, instead of showing up later as
    // a pool that yields no barrel.
    if (!m_Barrel) throw std::runtime_error("Missing throwable barrel template " + m_BarrelReference.key);
    // The game scene may pool the barrel already; a second visit to the mission must not pool it twice.
    if (m_KelvoPool && !m_KelvoPool->PoolContainsObject(*m_Barrel)) m_KelvoPool->AddPrefabToPool(m_Barrel, kNameInPool);
}

// Gives null without a pool as well, and the caller must be ready for that. The spot supplies both
// position and rotation.
Ref<DamagingProjectileBarrel> AllyCharacterBarrelThrowingSetup::CreateBarrel(const Engine::Transform& spot,
                                                                             float damage) {
    auto barrel = m_KelvoPool ? m_KelvoPool->Rent<DamagingProjectileBarrel>(kNameInPool) : nullptr;
    if (!barrel) return nullptr;
    barrel->transform().SetPositionAndRotation(spot.position(), spot.rotation());
    // A rented barrel may have been used before, so it is reset first. The damage is written
    // afterwards, so nothing Reset does can overwrite it.
    barrel->Reset();
    barrel->Setup(damage);
    return barrel;
}

// The subscription ends first, so no loading event reaches a destroyed component. The asset is
// released only if m_Barrel shows that LoadBarrel got its template.
void AllyCharacterBarrelThrowingSetup::OnDestroy() {
    m_Loading.Dispose();
    if (m_Barrel) m_BarrelReference.Release<Engine::GameObject>();
}

}  // namespace Kelvo::Setup
