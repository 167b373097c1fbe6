/*
 * Turns one use of the ability into pooled traps on the ground. Init copies services and damage,
 * LoadResourcesAsync registers the trap prefab under kPoolName, and DoAbility starts the hand
 * animation and a routine that lays the traps once the animation allows it. GetSpawnPlaces decides
 * where they go, and both SpawnTraps and the auto-play check use it, so the check looks at the
 * same places that would be laid.
 */
#include "game/mission/abilities/kinds/ElectricTrapsAbility.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/kinds/ElectricTraps.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyVehicle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(ElectricTrapsAbilityMissionSetting);
KELVO_REGISTER(ElectricTrapsAbility);

void ElectricTrapsAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    DurationAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Pool = referenceHolder->mainPool;
    m_GameManager = referenceHolder->gameManager;
    m_AlienTargeting = referenceHolder->alienTargeting;
    auto item = abilityItem.As<ElectricTrapsAbilityItem>();
    if (!item) throw AbilityCastError("the ability needs an item of class Kelvo::ElectricTrapsAbilityItem");
    // Init overwrites the damage, so a Scale call has an effect only when it comes afterwards.
    damage = item->damage();
}

Engine::Task<> ElectricTrapsAbility::LoadResourcesAsync() {
    auto prefab = m_Setup->electricTraps.Load<Engine::GameObject>();
    auto traps = prefab ? prefab->GetComponent<ElectricTraps>() : Engine::Ref<ElectricTraps>();
    // A prefab without the component is logged and loading goes on; the trap pool is then not
    // registered here, and SpawnTraps skips any rent that gives nothing.
    if (!traps)
        Engine::Log::Error("ElectricTraps: the trap {} carries no trap", m_Setup->electricTraps.key);
    else if (m_Pool)
        m_Pool->AddPrefabToPool(traps, kPoolName);
    if (m_Pool) co_await m_Pool->AddPoolOf(m_Setup->abilityAnimationPrefab, 0);
}

void ElectricTrapsAbility::ReleaseResources() { m_Setup->electricTraps.Release<Engine::GameObject>(); }

void ElectricTrapsAbility::DoAbility() {
    PlayActivationSoundEffect();
    auto hands = StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_Setup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    StartRoutine(SpawnWhenReady(hands));
}

Engine::Task<> ElectricTrapsAbility::SpawnWhenReady(Engine::Routine hands) {
    // When PostponeAnimation yields false, the use ends without laying a trap.
    if (co_await PostponeAnimation(hands)) SpawnTraps();
}

const MissionSetting* ElectricTrapsAbility::missionSetting() const {
    return m_GameManager && m_GameManager->map() ? m_GameManager->missionSetting().get() : nullptr;
}

std::vector<TrapPlace> ElectricTrapsAbility::GetSpawnPlaces(const MissionSetting* setting) {
    std::vector<TrapPlace> places;
    if (!setting) return places;
    Engine::Ref<ElectricTrapsAbilityMissionSetting> own;
    // A mission that has this setting decides alone: its list is returned even when empty, and the
    // target below is not considered.
    if (setting->TryGetAbilitySetting(own)) {
        // Bounds take a centre and half sizes, hence the 0.5: a place scaled (6, 1, 8) gives
        // extents (3, 0.5, 4), a rectangle 6 wide and 8 long around the place.
        for (const auto& place : own->places())
            if (place)
                places.push_back(
                    {place->position(), place->rotation(), {Engine::Vector3(0), place->localScale() * 0.5f}});
        return places;
    }
    const auto& target = setting->attackTarget();
    if (!target) return places;
    TrapPlace place{target->transform().position(), target->transform().rotation(), {}};
    // The rectangle is local to the target. For a character it spans x from -1.75 to 1.75 and z
    // from -1 to 3, so it lies mostly ahead along local z; for a vehicle it is 4 by 8 and centred.
    if (target->GetComponentInParent<AllyCharacter>())
        place.bounds = {{0, 0, 1}, Engine::Vector3(3.5f, 1, 4) * 0.5f};
    else if (target->GetComponentInParent<AllyVehicle>())
        place.bounds = {{0, 0, 0}, Engine::Vector3(4, 1, 8) * 0.5f};
    else
        place.bounds = {{0, 0, 1}, Engine::Vector3(3, 1, 4) * 0.5f};
    places.push_back(place);
    return places;
}

void ElectricTrapsAbility::SpawnTraps() {
    if (!m_Pool) return;
    for (const TrapPlace& place : GetSpawnPlaces(missionSetting())) {
        auto trap = m_Pool->Rent<ElectricTraps>(kPoolName);
        if (!trap) continue;
        // The ability itself is passed as the owner of the hits. Time and damage go by value, so a
        // later Scale does not change traps already laid.
        trap->Spawn(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)), place.position, place.rotation,
                    place.bounds, m_DurationTime, damage);
    }
}

bool ElectricTrapsAbility::CanBeUsedByAutoPlay() {
    if (!m_AlienTargeting) return false;
    const auto places = GetSpawnPlaces(missionSetting());
    for (const auto& alien : m_AlienTargeting->aliens()) {
        auto health = alien ? alien->destroyableObject() : Engine::Ref<DestroyableObject>();
        if (!health || !health->isAlive()) continue;
        const Engine::Vector3 centre = health->GetCenterPosition();
        for (const TrapPlace& place : places) {
            const float dx = centre.x - place.position.x, dz = centre.z - place.position.z;
            // 49 is 7 squared, which saves a square root. Height is ignored and the distance is to
            // the place, not to the edge of its rectangle: offsets 5 and 4 give 41 and pass, 5 and
            // 5 give 50 and do not.
            if (dx * dx + dz * dz < 49) return true;
        }
    }
    return false;
}

}  // namespace Kelvo
