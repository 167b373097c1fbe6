/*
 * Keeps two drones made from one prefab, the second mirrored, and sends them out on use. Init
 * picks the prefab by the hero's element and reads damage and magazine from the item; loading
 * builds both drones inactive and hands each to SetupDrone for its weapon values. A use runs the
 * phone animation and then releases a drone. Whether a drone's object is active is the record of
 * whether it is out, and a flag guards the exchange made when both are.
 */
#include "game/mission/abilities/kinds/drones/DroneAbility.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/kinds/drones/DroneController.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/SimpleMissileWeapon.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"

namespace Kelvo {

KELVO_REGISTER(AssaultDroneAbility);
KELVO_REGISTER(RocketDroneAbility);

template <class T>
void DroneAbilityOf<T>::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                             Engine::Ref<Hero> abilityOwner) {
    AbstractAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Player = referenceHolder->player;
    m_Camera = referenceHolder->gameCamera;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_DiContainer = referenceHolder->diContainer;
    m_Pool = referenceHolder->mainPool;
    m_AbilitySetup = RequireAbilitySetup<AssaultDroneSetup>(abilityItem->abilitySetup());
    m_Cadence = m_AbilitySetup->cadence;
    // The element picks the prefab, so this must be set before LoadResourcesAsync runs.
    m_DroneReference = m_AbilitySetup->GetDroneForElement(owner() ? owner()->damageType() : ElementType::None);
    m_DroneChange = false;
    // The drones' sheets give damage and magazine, whether their table also has a duration or not.
    if (auto item = abilityItem.As<DamageAndMagazineAbilityItem>()) {
        m_Damage = item->damage();
        m_MagazineSize = item->magazine();
    } else if (auto turretItem = abilityItem.As<TurretAbilityItem>()) {
        m_Damage = turretItem->damage();
        m_MagazineSize = turretItem->magazine();
    } else {
        // Any other item kind stops Init here, since there would be no damage or magazine to give
        // the weapons.
        throw AbilityCastError("the drones need an item with damage and a magazine");
    }
}

// Builds one drone under the ability's transform, or returns none when the prefab carries no
// controller of type T. The caller must check the result.
template <class T>
Engine::Ref<T> DroneAbilityOf<T>::MakeDrone(const Engine::GameObject& prefab, bool mirrored) {
    auto object =
        m_DiContainer ? m_DiContainer->Instantiate(prefab, &transform()) : Engine::Instantiate(prefab, &transform());
    auto drone = object ? object->template GetComponent<T>() : Engine::Ref<T>();
    if (!drone) return {};
    // Inactive means free to launch: ReleaseDrone reads this state to choose a drone.
    object->SetActive(false);
    if (mirrored) {
        Engine::Vector3 scale = object->transform().localScale();
        // A negative x scale turns the copy into its mirror image, so one prefab serves both
        // sides.
        scale.x = -1;
        object->transform().SetLocalScale(scale);
    }
    drone->Preset(Engine::Ref<IGameEntity>(this), m_Player, m_Camera, m_AlienTargeting, m_SoundsManager);
    return drone;
}

template <class T>
Engine::Task<> DroneAbilityOf<T>::LoadResourcesAsync() {
    auto prefab = m_DroneReference.template Load<Engine::GameObject>();
    if (!prefab) {
        Engine::Log::Error("Drone: the template {} does not load", m_DroneReference.key);
    } else {
        // Set only after a successful load, so that ReleaseResources gives back the asset
        // reference once and only if it was taken.
        m_Loaded = true;
        m_DroneController = MakeDrone(*prefab, false);
        m_DroneControllerLeft = MakeDrone(*prefab, true);
        if (m_DroneController) SetupDrone(*m_DroneController);
        if (m_DroneControllerLeft) SetupDrone(*m_DroneControllerLeft);
    }
    // This runs even when the drone prefab failed to load.
    co_await m_Pool->AddPoolOf(m_AbilitySetup->abilityAnimationPrefab, 0);
}

template <class T>
void DroneAbilityOf<T>::ReleaseResources() {
    // OnDestroy also comes through here, so a release that already happened must not be repeated.
    if (!m_Loaded) return;
    m_Loaded = false;
    m_DroneReference.template Release<Engine::GameObject>();
}

template <class T>
void DroneAbilityOf<T>::OnDestroy() {
    ReleaseResources();
    m_DroneController = {};
    m_DroneControllerLeft = {};
}

template <class T>
bool DroneAbilityOf<T>::CanBeUsedByAutoPlay() {
    // Auto play needs at least six aliens in the list.
    return m_AlienTargeting && m_AlienTargeting->aliens().size() > 5;
}

template <class T>
void DroneAbilityOf<T>::DoAbility() {
    auto hands = this->StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_AbilitySetup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    this->StartRoutine(ReleaseWithDelay(hands));
}

template <class T>
Engine::Task<> DroneAbilityOf<T>::ReleaseWithDelay(Engine::Routine hands) {
    // If the wait on the hands reports false, this use ends without a drone.
    if (!co_await PostponeAnimation(hands)) co_return;
    ReleaseDrone();
}

// Tries the first drone, then the mirrored one, and launches whichever is inactive. With both out,
// one is told to leave and OnDroneLeft launches it again, so there are never more than two.
template <class T>
void DroneAbilityOf<T>::ReleaseDrone() {
    if (!m_DroneController) {
        Engine::Log::Error("The ability drone is not loaded from the asset catalogue");
        return;
    }
    if (!m_DroneController->gameObject().activeSelf()) {
        m_DroneController->ResetDrone();
        return;
    }
    if (m_DroneControllerLeft && !m_DroneControllerLeft->gameObject().activeSelf()) {
        m_DroneControllerLeft->ResetDrone();
        return;
    }
    // While one drone is leaving for an exchange, further uses change nothing, which also keeps
    // the handler from being added twice.
    if (m_DroneChange || !m_DroneControllerLeft) return;
    m_DroneChange = true;
    // The emptier one goes; the left one when both hold as much.
    auto& leaving = m_DroneController->remainingAmmo() < m_DroneControllerLeft->remainingAmmo() ? m_DroneController
                                                                                                : m_DroneControllerLeft;
    leaving->ForceLeave();
    leaving->DroneLeft.Add(this, &DroneAbilityOf<T>::OnDroneLeft);
}

// Ends the exchange: the flag is cleared first, so a later use can start another one even if no
// drone was passed.
template <class T>
void DroneAbilityOf<T>::OnDroneLeft(DroneController* drone) {
    m_DroneChange = false;
    if (!drone) return;
    // The handler serves one exchange only. Left in place, it would relaunch the drone each time
    // it left, even without a use of the ability.
    drone->DroneLeft.Remove(this, &DroneAbilityOf<T>::OnDroneLeft);
    drone->ResetDrone();
}

// Overwrites the gun's own cadence, damage and magazine with the ability's. A weapon of another
// kind, or one with no setup, keeps its values, but the element is set either way.
void AssaultDroneAbility::SetupDrone(AssaultDroneController& drone) {
    if (auto gun = drone.weapon().As<BulletWeaponBase>(); gun && gun->bulletSetup()) {
        gun->bulletSetup()->cadence = m_Cadence;
        gun->bulletSetup()->bulletDamage = m_Damage;
        gun->bulletSetup()->magazineSize = m_MagazineSize;
    }
    drone.SetWeaponElementType(owner() ? owner()->damageType() : ElementType::None);
}

// The same hand-over for the missile weapon, whose setup has its own type and damage field.
void RocketDroneAbility::SetupDrone(RocketDroneController& drone) {
    if (auto gun = drone.weapon().As<SimpleMissileWeapon>(); gun && gun->missileSetup()) {
        gun->missileSetup()->cadence = m_Cadence;
        gun->missileSetup()->missileDamage = m_Damage;
        gun->missileSetup()->magazineSize = m_MagazineSize;
    }
    drone.SetWeaponElementType(owner() ? owner()->damageType() : ElementType::None);
}

// The template's members are defined in this source file, so other sources can link to them only
// for the types instantiated here. A new drone controller type needs its own line.
template class DroneAbilityOf<AssaultDroneController>;
template class DroneAbilityOf<RocketDroneController>;

}  // namespace Kelvo
