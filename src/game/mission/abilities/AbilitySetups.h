#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/mission/abilities/AbilitySetup.h"

namespace Kelvo {

// The setup of each kind of mission ability. Each is its own class so that a definition names the kind it sets up.
#define KELVO_ABILITY_SETUP(Class, Parent)                                                              \
    class Class : public Parent {                                                                       \
    public:                                                                                             \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<Parent>(); } \
    };

KELVO_ABILITY_SETUP(AssaultDroneSetup, AbilitySetup)
KELVO_ABILITY_SETUP(BackstabSetup, AbilitySetup)
KELVO_ABILITY_SETUP(BeamAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(BigBoomSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ElectricTrapsAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(ExplosiveHeadsSetup, AbilitySetup)
KELVO_ABILITY_SETUP(FrenzySetup, AbilitySetup)
KELVO_ABILITY_SETUP(FrenzyExplosiveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(MineSetAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(PoisonFrenzySetup, AbilitySetup)
KELVO_ABILITY_SETUP(RocketAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(RocketDroneSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWavePoisonSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveRadioactiveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveSlowdownSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveStunSetup, AbilitySetup)
KELVO_ABILITY_SETUP(SpiderBotAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(TurretAbilitySetup, AbilitySetup)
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

}  // namespace Kelvo
