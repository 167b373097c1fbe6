/*
 * Places turrets and arms them with the item's numbers. Init copies damage, magazine and duration,
 * loading fills the pool, and DoAbility waits for the hand animation before SpawnTurret rents a
 * turret. GetPlacePos chooses where it stands, which shared point it gets and whether it follows
 * the player; Turret::Spawn then occupies the point, and SetupTurret passes the numbers on to the
 * gun. The rocket ability brings its own renting and setup.
 */
#include "game/mission/abilities/kinds/turrets/TurretAbility.h"

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/abilities/AbilitiesSpawnTools.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/kinds/turrets/Turret.h"
#include "game/mission/abilities/kinds/turrets/TurretSpawnPoints.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/movers/PlayerBezierPathMover.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/SimpleMissileWeapon.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(TurretPoint);
KELVO_REGISTER(TurretSpawnPoints);
KELVO_REGISTER(TurretAbilitySetting);
KELVO_REGISTER(TurretAbility);
KELVO_REGISTER(RocketTurretAbility);

namespace {

Engine::Quaternion LookAlong(Engine::Vector3 direction) {
    // Height is dropped so that offsets stay level: (0.6, 0.8, 0) becomes (1, 0, 0). A purely
    // vertical direction gives the identity, so an offset then keeps to the world axes.
    direction.y = 0;
    return glm::length(direction) > 1e-5f ? Engine::Quaternions::LookRotation(glm::normalize(direction))
                                          : Engine::Quaternion(1, 0, 0, 0);
}

}  // namespace

void TurretAbility::Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<KelvoPool> pool,
                              Engine::Ref<ZombieSpawner> spawner, Engine::Ref<KelvoGameManager> gameManager) {
    m_PlayerController = std::move(playerController);
    m_Pool = std::move(pool);
    m_ZombieSpawner = std::move(spawner);
    m_KelvoGameManager = std::move(gameManager);
}

void TurretAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                         Engine::Ref<Hero> abilityOwner) {
    AbstractAbilityOf<TurretAbilitySetup>::Init(referenceHolder, abilityItem, abilityOwner);
    auto item = abilityItem.As<TurretAbilityItem>();
    if (!item) throw AbilityCastError("the turret needs a turret item with damage, magazine and duration");
    m_Damage = item->damage();
    m_MagazineSize = item->magazine();
    m_Duration = item->duration();
    // Outside a full game scene the holder is where the services come from.
    if (!m_PlayerController) m_PlayerController = referenceHolder->player;
    if (!m_Pool) m_Pool = referenceHolder->mainPool;
    if (!m_ZombieSpawner) m_ZombieSpawner = referenceHolder->spawner;
    if (!m_KelvoGameManager) m_KelvoGameManager = referenceHolder->gameManager;
}

Engine::Task<> TurretAbility::LoadResourcesAsync() {
    auto object = m_Setup->turret.Load<Engine::GameObject>();
    auto turret = object ? object->GetComponent<Turret>() : Engine::Ref<Turret>();
    if (!turret) {
        Engine::Log::Error("Turret: the template {} carries no turret", m_Setup->turret.key);
    } else {
        m_Loaded = true;
        // RentTurret asks for the same name, so the two must stay in step.
        m_Pool->AddPrefabToPool(turret, prefabName());
    }
    // The places are shared by every use in every mission; a new mission starts with all of them free.
    if (m_Setup->turretSpawnPoints) m_Setup->turretSpawnPoints->FreeAll();
    co_await m_Pool->AddPoolOf(m_Setup->abilityAnimationPrefab, 0);
}

void TurretAbility::ReleaseResources() {
    if (!m_Loaded) return;
    m_Loaded = false;
    m_Setup->turret.Release<Engine::GameObject>();
}

void TurretAbility::OnDestroy() {
    // Released once only, whether the mission let the resources go first or not.
    if (m_Setup) ReleaseResources();
}

void TurretAbility::DoAbility() {
    PlayActivationSoundEffect();
    auto hands = StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_Setup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    StartRoutine(SpawnWithDelay(hands));
}

void RocketTurretAbility::DoAbility() { TurretAbility::DoAbility(); }

Engine::Task<> TurretAbility::SpawnWithDelay(Engine::Routine hands) {
    if (!co_await PostponeAnimation(hands)) co_return;
    SpawnTurret();
}

Engine::Ref<Turret> TurretAbility::RentTurret() { return m_Pool->Rent<Turret>(prefabName()); }

// The pool knows its turrets by their own class: a missile turret is rented as one.
Engine::Ref<Turret> RocketTurretAbility::RentTurret() { return m_Pool->Rent<RocketTurret>(prefabName()); }

Engine::Ref<Turret> TurretAbility::SpawnTurret() {
    auto turret = RentTurret();
    // Checked before a place is sought, so a pool that gives nothing leaves the points as they
    // were.
    if (!turret) return {};
    Engine::Ref<TurretPoint> point;
    Engine::Ref<Engine::Transform> parent;
    // This only picks a point. It counts as taken once Turret::Spawn puts the turret on it, so a
    // second search in between would find the same one.
    const Engine::Vector3 place = GetPlacePos(point, parent);
    auto setting = m_PlayerController->missionSetting();
    auto target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    const Engine::Vector3 forward = target ? target->transform().forward() : m_PlayerController->transform().forward();
    turret->Spawn(place, point, forward, m_Duration, parent);
    // Has to follow the renting: OnEnable readies the gun with the template's values, and this
    // puts the item's in their place.
    SetupTurret(*turret);
    return turret;
}

Engine::Ref<TurretPoint> TurretAbility::FirstFree(const std::vector<Engine::Ref<TurretPoint>>& points) {
    // List order is the priority and empty entries are skipped. With every point taken the answer
    // is empty, and the callers use a zero offset.
    for (const auto& point : points)
        if (point && point->isFree()) return point;
    return {};
}

Engine::Vector3 TurretAbility::PlaceUnderPlayer(const TurretAbilitySetting* setting,
                                                Engine::Ref<TurretPoint>& point) const {
    point = {};
    if (const auto& points = m_Setup->turretSpawnPoints) {
        // No setting means the ordinary points. A selection other than the two named leaves the
        // point empty, and the turret sits right at the player's position.
        if (!setting || setting->spawnPointsSelection() == TurretAbilitySetting::PointsSelection::Points)
            point = FirstFree(points->points);
        else if (setting->spawnPointsSelection() == TurretAbilitySetting::PointsSelection::CarPoints)
            point = FirstFree(points->vehiclePoints);
    }
    const Engine::Vector3 offset = point ? point->offset() : Engine::Vector3(0);
    const Engine::Transform& player = m_PlayerController->transform();
    // The offset follows the player's heading: with the player at (10, 0, 5) facing +X, an offset
    // of (0, 0, 2) lands at (12, 0, 5).
    return player.position() + LookAlong(player.forward()) * offset;
}

Engine::Vector3 TurretAbility::GetPlacePos(Engine::Ref<TurretPoint>& point,
                                           Engine::Ref<Engine::Transform>& newParent) const {
    point = {};
    newParent = {};
    auto setting = m_PlayerController->missionSetting();
    Engine::Ref<TurretAbilitySetting> turretSetting;
    // A mission with its own turret setting comes first: the turret rides on the player, whatever
    // the attack target is.
    if (setting && setting->TryGetAbilitySetting(turretSetting)) {
        newParent = Engine::Ref<Engine::Transform>(&m_PlayerController->transform());
        return PlaceUnderPlayer(turretSetting.get(), point);
    }
    auto target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    auto targetOwner = target ? target->owner() : Engine::Ref<IGameEntity>();
    // The defended target is the player, moving along a Bezier path. A turret left on the ground
    // would fall behind, so it rides along too, with the ordinary points.
    if (targetOwner.get() == static_cast<IGameEntity*>(m_PlayerController.get()) &&
        m_PlayerController->movement().Is<PlayerBezierPathMover>()) {
        newParent = Engine::Ref<Engine::Transform>(&m_PlayerController->transform());
        return PlaceUnderPlayer(nullptr, point);
    }
    // From here on the turret stands on the ground and newParent stays empty. With no target, the
    // player's place serves instead.
    const Engine::Transform& targetPlace = target ? target->transform() : m_PlayerController->transform();
    const Engine::Vector3 attackPos =
        AbilitiesSpawnTools::GetAttackPos(*m_PlayerController, *m_ZombieSpawner, *m_KelvoGameManager);
    Engine::Vector3 toTarget = targetPlace.position() - attackPos;
    toTarget.y = 0;
    Engine::Vector3 start = targetPlace.position();
    // Without an AttackTarget, or with both spots on one vertical line, the start stays at the
    // target's position.
    if (auto attackTarget = targetPlace.GetComponent<AttackTarget>(); attackTarget && glm::length(toTarget) > 1e-5f) {
        // From the target's own middle out to the face of its body that is turned to the enemies.
        const Engine::Vector3 local = glm::inverse(targetPlace.rotation()) * toTarget;
        float entry = 0;
        if (attackTarget->targetBounds().bounds().IntersectRay(Engine::Ray{Engine::Vector3(0), local}, entry))
            start += glm::normalize(toTarget) * entry;
    }
    // The spawn search gets a least distance of 0 when the target belongs to the player, otherwise
    // 1, also when there is no target.
    const float minDist = targetOwner.Is<PlayerController>() ? 0.0f : 1.0f;
    const Engine::Vector3 ground =
        AbilitiesSpawnTools::GetRandomSpawnPosition(*m_PlayerController, start, attackPos, minDist);
    if (m_Setup->turretSpawnPoints) point = FirstFree(m_Setup->turretSpawnPoints->points);
    const Engine::Vector3 offset = point ? point->offset() : Engine::Vector3(0);
    Engine::Vector3 place = ground + LookAlong(toTarget) * offset;
    // The offset can push the place off the mesh, so a mesh position within 1.8 is taken instead;
    // if there is none, the place stays as computed.
    if (auto onMesh = Engine::Navigation::SamplePosition(place, 1.8f, AbilitiesSpawnTools::kAreaMask))
        place = onMesh->position;
    return place;
}

void TurretAbility::SetupTurret(Turret& turret) {
    auto gun = turret.weapon().As<BulletWeaponBase>();
    if (gun && gun->bulletSetup()) {
        // Written before SetupTurretWeapon, whose Initialize readies the magazine at the new size:
        // with a template of 12 and an item of 30, the turret starts with 30 rounds.
        gun->bulletSetup()->bulletDamage = m_Damage;
        gun->bulletSetup()->magazineSize = m_MagazineSize;
    }
    SetupTurretWeapon(turret);
}

void RocketTurretAbility::SetupTurret(Turret& turret) {
    // The same step for missiles. A gun of another class keeps its template's damage and magazine
    // but still gets its owner and element below.
    auto gun = turret.weapon().As<SimpleMissileWeapon>();
    if (gun && gun->missileSetup()) {
        gun->missileSetup()->missileDamage = m_Damage;
        gun->missileSetup()->magazineSize = m_MagazineSize;
    }
    SetupTurretWeapon(turret);
}

void TurretAbility::SetupTurretWeapon(Turret& turret) {
    auto gun = turret.weapon();
    if (!gun) return;
    gun->Initialize();
    gun->owner(Engine::Ref<IGameEntity>(this));
    // Taken from the hero at each placing rather than stored in Init; without a hero the gun gets
    // no element.
    gun->elementType(owner() ? owner()->damageType() : ElementType::None);
}

}  // namespace Kelvo
