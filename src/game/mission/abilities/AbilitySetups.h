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
KELVO_ABILITY_SETUP(ExplosiveHeadsSetup, AbilitySetup)
KELVO_ABILITY_SETUP(MineSetAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(RocketAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(RocketDroneSetup, AbilitySetup)
KELVO_ABILITY_SETUP(SpiderBotAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(TurretAbilitySetup, AbilitySetup)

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

/// A sphere that grows from the defended target and strikes each enemy it touches once.
class ShockWaveSetupBase : public AbilitySetup {
public:
    static void Describe(Engine::Type<ShockWaveSetupBase>& type) {
        type.Name("Kelvo::ShockWaveSetupBase")
            .Base<AbilitySetup>()
            .Field("maxDistance", &ShockWaveSetupBase::maxDistance)
            .Field("expandDuration", &ShockWaveSetupBase::expandDuration)
            .Field("expandingSphereReference", &ShockWaveSetupBase::expandingSphereReference);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(expandingSphereReference);
        return assets;
    }

    /// The sphere's final uniform scale.
    float maxDistance = 0;
    /// Seconds the growth takes.
    float expandDuration = 0;
    Engine::AssetReference expandingSphereReference;
};

/// The wave that hurts and throws back.
class ShockWaveSetup : public ShockWaveSetupBase {
public:
    static void Describe(Engine::Type<ShockWaveSetup>& type) {
        type.Name("Kelvo::ShockWaveSetup")
            .Base<ShockWaveSetupBase>()
            .Field("pushDistance", &ShockWaveSetup::pushDistance)
            .Field("moveDuration", &ShockWaveSetup::moveDuration);
    }
    /// Metres a touched enemy is pushed, and the seconds that takes.
    float pushDistance = 0;
    float moveDuration = 0;
};

/// The wave that poisons: its damage runs over `damageTime` seconds, shown by a particle on the body.
class ShockWavePoisonSetup : public ShockWaveSetupBase {
public:
    static void Describe(Engine::Type<ShockWavePoisonSetup>& type) {
        type.Name("Kelvo::ShockWavePoisonSetup")
            .Base<ShockWaveSetupBase>()
            .Field("zombieHitParticle", &ShockWavePoisonSetup::zombieHitParticle)
            .Field("damageTime", &ShockWavePoisonSetup::damageTime);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = ShockWaveSetupBase::CollectAssets();
        assets.push_back(zombieHitParticle);
        return assets;
    }
    Engine::AssetReference zombieHitParticle;
    float damageTime = 0;
};

/// The wave that marks: the next hit of the player's side on a marked enemy sets off extra damage.
class ShockWaveRadioactiveSetup : public ShockWaveSetupBase {
public:
    static void Describe(Engine::Type<ShockWaveRadioactiveSetup>& type) {
        type.Name("Kelvo::ShockWaveRadioactiveSetup")
            .Base<ShockWaveSetupBase>()
            .Field("markParticlePrefabReference", &ShockWaveRadioactiveSetup::markParticlePrefabReference)
            .Field("damageParticlePrefabReference", &ShockWaveRadioactiveSetup::damageParticlePrefabReference);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = ShockWaveSetupBase::CollectAssets();
        assets.push_back(markParticlePrefabReference);
        assets.push_back(damageParticlePrefabReference);
        return assets;
    }
    Engine::AssetReference markParticlePrefabReference;
    Engine::AssetReference damageParticlePrefabReference;
};

/// The wave that slows, leaving a mark on each slowed enemy.
class ShockWaveSlowdownSetup : public ShockWaveSetupBase {
public:
    static void Describe(Engine::Type<ShockWaveSlowdownSetup>& type) {
        type.Name("Kelvo::ShockWaveSlowdownSetup")
            .Base<ShockWaveSetupBase>()
            .Field("markParticlePrefabReference", &ShockWaveSlowdownSetup::markParticlePrefabReference);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = ShockWaveSetupBase::CollectAssets();
        assets.push_back(markParticlePrefabReference);
        return assets;
    }
    Engine::AssetReference markParticlePrefabReference;
};

/// The wave that stuns.
class ShockWaveStunSetup : public ShockWaveSetupBase {
public:
    static void Describe(Engine::Type<ShockWaveStunSetup>& type) {
        type.Name("Kelvo::ShockWaveStunSetup").Base<ShockWaveSetupBase>();
    }
};

/// Electrified rectangles laid at the mission's trap places.
class ElectricTrapsAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<ElectricTrapsAbilitySetup>& type) {
        type.Name("Kelvo::ElectricTrapsAbilitySetup")
            .Base<AbilitySetup>()
            .Field("electricTraps", &ElectricTrapsAbilitySetup::electricTraps)
            .Field("placeOffset", &ElectricTrapsAbilitySetup::placeOffset);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(electricTraps);
        return assets;
    }
    Engine::AssetReference electricTraps;
    /// Kept for definitions that carry it; the traps lie where their places say.
    Engine::Vector2 placeOffset{0, 0};
};

/// A chain of lightning from the nearest enemy on.
class ZappaAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<ZappaAbilitySetup>& type) {
        type.Name("Kelvo::ZappaAbilitySetup")
            .Base<AbilitySetup>()
            .Field("lightningStrikeReference", &ZappaAbilitySetup::lightningStrikeReference)
            .Field("maxTargetHitCount", &ZappaAbilitySetup::maxTargetHitCount);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(lightningStrikeReference);
        return assets;
    }
    Engine::AssetReference lightningStrikeReference;
    int32_t maxTargetHitCount = 5;
};

/// A rage of the player's weapon: the flash grows, the screen's edges glow in the element's colour.
class FrenzySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<FrenzySetup>& type) {
        type.Name("Kelvo::FrenzySetup")
            .Base<AbilitySetup>()
            .Field("muzzleFlashScale", &FrenzySetup::muzzleFlashScale)
            .Field("autoplayTriggerEnemyCount", &FrenzySetup::m_AutoplayTriggerEnemyCount)
            .Field("elementColor", &FrenzySetup::m_ElementColor);
    }
    int32_t autoplayTriggerEnemyCount() const { return m_AutoplayTriggerEnemyCount; }
    const Engine::Color& elementColor() const { return m_ElementColor; }

    float muzzleFlashScale = 1.5f;

private:
    int32_t m_AutoplayTriggerEnemyCount = 4;
    Engine::Color m_ElementColor{0, 0, 0, 0};
};

/// A frenzy whose hits may blow up.
class FrenzyExplosiveSetup : public FrenzySetup {
public:
    static void Describe(Engine::Type<FrenzyExplosiveSetup>& type) {
        type.Name("Kelvo::FrenzyExplosiveSetup")
            .Base<FrenzySetup>()
            .Field("radius", &FrenzyExplosiveSetup::radius)
            .Field("particle", &FrenzyExplosiveSetup::particle);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = FrenzySetup::CollectAssets();
        assets.push_back(particle);
        return assets;
    }
    float radius = 3;
    Engine::AssetReference particle;
};

/// A frenzy whose hits poison for `damageDuration` seconds.
class PoisonFrenzySetup : public FrenzySetup {
public:
    static void Describe(Engine::Type<PoisonFrenzySetup>& type) {
        type.Name("Kelvo::PoisonFrenzySetup")
            .Base<FrenzySetup>()
            .Field("damageDuration", &PoisonFrenzySetup::damageDuration)
            .Field("zombieHitParticle", &PoisonFrenzySetup::zombieHitParticle);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = FrenzySetup::CollectAssets();
        assets.push_back(zombieHitParticle);
        return assets;
    }
    float damageDuration = 0;
    Engine::AssetReference zombieHitParticle;
};

}  // namespace Kelvo
