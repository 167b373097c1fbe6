#pragma once
#include "game/mission/abilities/AbilityMissionSetting.h"
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

class KelvoGameManager;
class KelvoPool;
class PlayerController;
class Turret;
class TurretPoint;
class ZombieSpawner;

/// A mission whose turrets stand on the places beside the player rather than on the ground: the plain places or
/// those on the player's vehicle.
class TurretAbilitySetting : public AbilityMissionSetting {
public:
    enum class PointsSelection : int32_t { Points = 0, CarPoints = 1 };

    static void Describe(Engine::Type<TurretAbilitySetting>& type) {
        type.Name("Kelvo::TurretAbilitySetting")
            .Base<AbilityMissionSetting>()
            .Field("spawnPointsSelection", &TurretAbilitySetting::m_SpawnPointsSelection);
    }
    PointsSelection spawnPointsSelection() const { return m_SpawnPointsSelection; }

    PointsSelection m_SpawnPointsSelection = PointsSelection::Points;
};

inline void Describe(Engine::EnumType<TurretAbilitySetting::PointsSelection>& type) {
    KELVO_ENUM_VALUES(type, TurretAbilitySetting::PointsSelection, Points, CarPoints);
}

/// Puts a bullet turret on the battlefield for the item's time: between the defended place and the enemies, or
/// on a free place beside a player who moves or rides. Each use places one more.
class TurretAbility : public AbstractAbilityOf<TurretAbilitySetup> {
public:
    static void Describe(Engine::Type<TurretAbility>& type) {
        type.Name("Kelvo::TurretAbility").Base<AbstractAbility>();
    }
    void Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<KelvoPool> pool,
                   Engine::Ref<ZombieSpawner> spawner, Engine::Ref<KelvoGameManager> gameManager);

    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    virtual std::string prefabName() const { return "turretAbility"; }

    /// Where the next turret stands, the place it takes (or none) and what it follows (or none).
    Engine::Vector3 GetPlacePos(Engine::Ref<TurretPoint>& point, Engine::Ref<Engine::Transform>& newParent) const;
    /// A free place of the selected list beside the player.
    Engine::Vector3 PlaceUnderPlayer(const TurretAbilitySetting* setting, Engine::Ref<TurretPoint>& point) const;
    /// The first free place of the list, in list order; none when all are taken.
    static Engine::Ref<TurretPoint> FirstFree(const std::vector<Engine::Ref<TurretPoint>>& points);
    /// Rents, places and sets up one turret; none when its pool gives none.
    Engine::Ref<Turret> SpawnTurret();

    float turretDamage() const { return m_Damage; }
    int32_t magazineSize() const { return m_MagazineSize; }
    float turretDuration() const { return m_Duration; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    void OnDestroy() override;
    virtual void SetupTurret(Turret& turret);
    void SetupTurretWeapon(Turret& turret);
    /// A turret of the kind the ability's pool holds.
    virtual Engine::Ref<Turret> RentTurret();

    Engine::Ref<PlayerController> m_PlayerController;
    float m_Damage = 0;
    int32_t m_MagazineSize = 0;
    float m_Duration = 0;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;

private:
    Engine::Task<> SpawnWithDelay(Engine::Routine hands);
    bool m_Loaded = false;
};

/// Puts a missile turret on the battlefield, which fires after its targets whether it sees them or not.
class RocketTurretAbility : public TurretAbility {
public:
    static void Describe(Engine::Type<RocketTurretAbility>& type) {
        type.Name("Kelvo::RocketTurretAbility").Base<TurretAbility>();
    }
    void DoAbility() override;
    std::string prefabName() const override { return "abilityExplosiveTurret"; }

protected:
    void SetupTurret(Turret& turret) override;
    Engine::Ref<Turret> RentTurret() override;
};

}  // namespace Kelvo
