#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/mission/abilities/AbilitySetup.h"
#include "game/mission/abilities/kinds/turrets/TurretSpawnPoints.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

// The setup of each kind of mission ability. Each is its own class so that a definition names the kind it sets up.
#define KELVO_ABILITY_SETUP(Class, Parent)                                                              \
    class Class : public Parent {                                                                       \
    public:                                                                                             \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<Parent>(); } \
    };

KELVO_ABILITY_SETUP(BackstabSetup, AbilitySetup)
KELVO_ABILITY_SETUP(BeamAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(BigBoomSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ElectricTrapsAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(ExplosiveHeadsSetup, AbilitySetup)
KELVO_ABILITY_SETUP(FrenzySetup, AbilitySetup)
KELVO_ABILITY_SETUP(FrenzyExplosiveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(PoisonFrenzySetup, AbilitySetup)
KELVO_ABILITY_SETUP(RocketAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWavePoisonSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveRadioactiveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveSlowdownSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveStunSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ZappaAbilitySetup, AbilitySetup)

#undef KELVO_ABILITY_SETUP

/// A carpet of bombs: rows across the line of sight, each bomb a share of the ability's damage.
class AirStrikeAbilitySetupBase : public AbilitySetup {
public:
    static void Describe(Engine::Type<AirStrikeAbilitySetupBase>& type) {
        type.Name("Kelvo::AirStrikeAbilitySetupBase")
            .Base<AbilitySetup>()
            .Field("explosionRows", &AirStrikeAbilitySetupBase::explosionRows)
            .Field("explosionsInRow", &AirStrikeAbilitySetupBase::explosionsInRow)
            .Field("distance", &AirStrikeAbilitySetupBase::distance)
            .Field("explosionRadius", &AirStrikeAbilitySetupBase::explosionRadius)
            .Field("explosionDamageRatio", &AirStrikeAbilitySetupBase::explosionDamageRatio)
            .Field("bomb", &AirStrikeAbilitySetupBase::bomb)
            .Field("poolName", &AirStrikeAbilitySetupBase::poolName);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(bomb);
        return assets;
    }

    int32_t explosionRows = 3;
    int32_t explosionsInRow = 3;
    /// x: between the bombs of a row; y: between rows (metres).
    Engine::Vector2 distance{2, 2};
    float explosionRadius = 3;
    float explosionDamageRatio = 0.1f;
    Engine::AssetReference bomb;
    std::string poolName = "bomb";
};

/// The napalm carpet: the bombs of the middle column also leave a burning puddle.
class AirStrikeAbilitySetupFire : public AirStrikeAbilitySetupBase {
public:
    static void Describe(Engine::Type<AirStrikeAbilitySetupFire>& type) {
        type.Name("Kelvo::AirStrikeAbilitySetupFire")
            .Base<AirStrikeAbilitySetupBase>()
            .Field("fireRadius", &AirStrikeAbilitySetupFire::fireRadius)
            .Field("napalmFire", &AirStrikeAbilitySetupFire::napalmFire);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AirStrikeAbilitySetupBase::CollectAssets();
        assets.push_back(napalmFire);
        return assets;
    }

    float fireRadius = 4;
    Engine::AssetReference napalmFire;
};

/// The old tuning of a single falling bomb; kept readable for definitions that still carry it.
class AirstrikeAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<AirstrikeAbilitySetup>& type) {
        type.Name("Kelvo::AirstrikeAbilitySetup")
            .Base<AbilitySetup>()
            .Field("fallingSpeedCoef", &AirstrikeAbilitySetup::fallingSpeedCoef)
            .Field("explosionRadius", &AirstrikeAbilitySetup::explosionRadius)
            .Field("bombDelay", &AirstrikeAbilitySetup::bombDelay)
            .Field("scale", &AirstrikeAbilitySetup::scale)
            .Field("explosionShakeStrength", &AirstrikeAbilitySetup::explosionShakeStrength)
            .Field("explosionShakeDuration", &AirstrikeAbilitySetup::explosionShakeDuration);
    }
    float fallingSpeedCoef = 10;
    float explosionRadius = 12;
    float bombDelay = 0.1f;
    float scale = 3;
    float explosionShakeStrength = 1;
    float explosionShakeDuration = 0.5f;
};

/// Sharper shots for a while: the flash grows and auto-play waits for a crowd.
class CriticalSetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<CriticalSetup>& type) {
        type.Name("Kelvo::CriticalSetup")
            .Base<AbilitySetup>()
            .Field("muzzleFlashScale", &CriticalSetup::muzzleFlashScale)
            .Field("autoplayTriggerEnemyCount", &CriticalSetup::m_AutoplayTriggerEnemyCount);
    }
    int32_t autoplayTriggerEnemyCount() const { return m_AutoplayTriggerEnemyCount; }

    float muzzleFlashScale = 1.5f;

private:
    int32_t m_AutoplayTriggerEnemyCount = 4;
};

/// Grenades lobbed at the enemies, the first at the aim point and the rest scattered about it.
class GrenadeThrowAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<GrenadeThrowAbilitySetup>& type) {
        type.Name("Kelvo::GrenadeThrowAbilitySetup")
            .Base<AbilitySetup>()
            .Field("prefab", &GrenadeThrowAbilitySetup::prefab)
            .Field("grenadeAmount", &GrenadeThrowAbilitySetup::grenadeAmount)
            .Field("explosiveRadius", &GrenadeThrowAbilitySetup::explosiveRadius)
            .Field("scale", &GrenadeThrowAbilitySetup::scale)
            .Field("throwAngle", &GrenadeThrowAbilitySetup::throwAngle)
            .Field("spreadAngle", &GrenadeThrowAbilitySetup::spreadAngle)
            .Field("explosionShakeStrength", &GrenadeThrowAbilitySetup::explosionShakeStrength)
            .Field("explosionShakeDuration", &GrenadeThrowAbilitySetup::explosionShakeDuration);
    }

    Engine::AssetReference prefab;
    int32_t grenadeAmount = 1;
    float explosiveRadius = 2;
    float scale = 1;
    /// Launch elevation, degrees.
    float throwAngle = 8;
    /// Half-angle of the scatter cone seen from the launch point, degrees.
    float spreadAngle = 10;
    float explosionShakeStrength = 1;
    float explosionShakeDuration = 0.5f;
};

/// Fire bombs: each leaves a burning patch of this radius.
class MolotovThrowAbilitySetup : public GrenadeThrowAbilitySetup {
public:
    static void Describe(Engine::Type<MolotovThrowAbilitySetup>& type) {
        type.Name("Kelvo::MolotovThrowAbilitySetup")
            .Base<GrenadeThrowAbilitySetup>()
            .Field("fireRadius", &MolotovThrowAbilitySetup::fireRadius);
    }
    float fireRadius = 0;
};

/// One beeping bomb that draws the walkers to it before it goes off.
class PipeBombAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<PipeBombAbilitySetup>& type) {
        type.Name("Kelvo::PipeBombAbilitySetup")
            .Base<AbilitySetup>()
            .Field("bombPrefab", &PipeBombAbilitySetup::bombPrefab)
            .Field("explosiveRadius", &PipeBombAbilitySetup::explosiveRadius)
            .Field("throwAngle", &PipeBombAbilitySetup::throwAngle)
            .Field("length", &PipeBombAbilitySetup::length)
            .Field("dmgRadius", &PipeBombAbilitySetup::dmgRadius)
            .Field("poolName", &PipeBombAbilitySetup::poolName)
            .Field("spreadAngle", &PipeBombAbilitySetup::spreadAngle);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(bombPrefab);
        return assets;
    }

    Engine::AssetReference bombPrefab;
    float explosiveRadius = 3;
    float throwAngle = 15;
    float length = 3;
    float dmgRadius = 2;
    std::string poolName = "pipeBomb";
    float spreadAngle = 10;
};

// The deployed helpers: mines, turrets, drones and spiders.

/// A fan of mines tossed ahead of the defended place, across the way the enemies come.
class MineSetAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<MineSetAbilitySetup>& type) {
        type.Name("Kelvo::MineSetAbilitySetup")
            .Base<AbilitySetup>()
            .Field("poolName", &MineSetAbilitySetup::poolName)
            .Field("minesAmount", &MineSetAbilitySetup::minesAmount)
            .Field("throwDistance", &MineSetAbilitySetup::throwDistance)
            .Field("spreadAngle", &MineSetAbilitySetup::spreadAngle)
            .Field("explosionShakeStrength", &MineSetAbilitySetup::explosionShakeStrength)
            .Field("explosionShakeDuration", &MineSetAbilitySetup::explosionShakeDuration)
            .Field("rotationSpeedEuler", &MineSetAbilitySetup::rotationSpeedEuler);
    }

    /// The scene pool of the mines.
    std::string poolName = "frag";
    int32_t minesAmount = 3;
    /// How far out each mine lands, metres.
    float throwDistance = 1;
    /// The turn between neighbouring mines of the fan, degrees.
    float spreadAngle = 25;
    float explosionShakeStrength = 1;
    float explosionShakeDuration = 0.5f;
    /// The spin of a flying mine about the vertical, degrees a second.
    float rotationSpeedEuler = 720;
};

/// A gun put down for a while: its template and the places it may take.
class TurretAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<TurretAbilitySetup>& type) {
        type.Name("Kelvo::TurretAbilitySetup")
            .Base<AbilitySetup>()
            .Field("turret", &TurretAbilitySetup::turret)
            .Field("turretSpawnPoints", &TurretAbilitySetup::turretSpawnPoints);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(turret);
        return assets;
    }

    Engine::AssetReference turret;
    Engine::Ref<TurretSpawnPoints> turretSpawnPoints;
};

/// Two flying guns beside the player, a template for each element of the hero.
class AssaultDroneSetup : public AbilitySetup {
public:
    /// The drone a hero of this element calls.
    class ElementReference : public Engine::Object {
    public:
        static void Describe(Engine::Type<ElementReference>& type) {
            type.Name("Kelvo::AssaultDroneSetup::ElementReference")
                .Field("type", &ElementReference::type)
                .Field("droneReference", &ElementReference::droneReference);
        }
        ElementType type = ElementType::None;
        Engine::AssetReference droneReference;
    };

    static void Describe(Engine::Type<AssaultDroneSetup>& type) {
        type.Name("Kelvo::AssaultDroneSetup")
            .Base<AbilitySetup>()
            .Field("cadence", &AssaultDroneSetup::cadence)
            .Owned("drones", &AssaultDroneSetup::drones);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        for (const auto& drone : drones)
            if (drone) assets.push_back(drone->droneReference);
        return assets;
    }
    /// The drone of the element, or the list's first when that element has none.
    Engine::AssetReference GetDroneForElement(ElementType element) const {
        for (const auto& drone : drones)
            if (drone && drone->type == element) {
                if (!drone->droneReference.key.empty()) return drone->droneReference;
                break;
            }
        return drones.empty() || !drones.front() ? Engine::AssetReference{} : drones.front()->droneReference;
    }

    /// Seconds between shots.
    float cadence = 0.3f;
    std::vector<Engine::Ref<ElementReference>> drones;
};

/// The drones that fire missiles.
class RocketDroneSetup : public AssaultDroneSetup {
public:
    static void Describe(Engine::Type<RocketDroneSetup>& type) {
        type.Name("Kelvo::RocketDroneSetup").Base<AssaultDroneSetup>();
    }
};

/// One small robot spider that walks into the crowd and blows up.
class SpiderBotAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<SpiderBotAbilitySetup>& type) {
        type.Name("Kelvo::SpiderBotAbilitySetup")
            .Base<AbilitySetup>()
            .Field("spider", &SpiderBotAbilitySetup::spider)
            .Field("minMaxdistance", &SpiderBotAbilitySetup::minMaxdistance);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(spider);
        return assets;
    }

    Engine::AssetReference spider;
    Engine::Vector2 minMaxdistance{0};
};

}  // namespace Kelvo
