#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/mission/abilities/AbilitySetup.h"
#include "game/mission/abilities/kinds/turrets/TurretSpawnPoints.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

// The setup of each kind of mission ability. Each is its own class so that a definition names the kind it sets up.

/// A volley of guided missiles from beside the view: a salvo shared out among the groups in view, or a barrage
/// at one target.
class RocketAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<RocketAbilitySetup>& type) {
        type.Name("Kelvo::RocketAbilitySetup")
            .Base<AbilitySetup>()
            .Field("rocketsAmount", &RocketAbilitySetup::rocketsAmount)
            .Field("aimed", &RocketAbilitySetup::aimed)
            .Field("missleSpeedCoef", &RocketAbilitySetup::missleSpeedCoef)
            .Field("explosionRadius", &RocketAbilitySetup::explosionRadius)
            .Field("scale", &RocketAbilitySetup::scale)
            .Field("barrage", &RocketAbilitySetup::barrage)
            .Field("barrageDelay", &RocketAbilitySetup::barrageDelay)
            .Field("explosionShakeStrength", &RocketAbilitySetup::explosionShakeStrength)
            .Field("explosionShakeDuration", &RocketAbilitySetup::explosionShakeDuration)
            .Field("eulerRotationSpeed", &RocketAbilitySetup::eulerRotationSpeed);
    }
    int32_t rocketsAmount = 1;
    /// A salvo's missiles go to separate groups; otherwise all fall about one point.
    bool aimed = true;
    /// A missile flies at 10 m/s times this.
    float missleSpeedCoef = 5;
    float explosionRadius = 2;
    float scale = 1;
    /// One after another at one target instead of all at once.
    bool barrage = false;
    float barrageDelay = 0.15f;
    float explosionShakeStrength = 1;
    float explosionShakeDuration = 0.5f;
    /// The missile body's spin about its flight, degrees a second.
    float eulerRotationSpeed = 720;
};

/// One huge bomb dropped nose down from high above the crowd.
class BigBoomSetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<BigBoomSetup>& type) {
        type.Name("Kelvo::BigBoomSetup")
            .Base<AbilitySetup>()
            .Field("explosionRadius", &BigBoomSetup::explosionRadius)
            .Field("fallSpeed", &BigBoomSetup::fallSpeed)
            .Field("scale", &BigBoomSetup::scale)
            .Field("explosionShakeStrength", &BigBoomSetup::explosionShakeStrength)
            .Field("explosionShakeDuration", &BigBoomSetup::explosionShakeDuration)
            .Field("colorByElement", &BigBoomSetup::colorByElement)
            .Field("elementColor", &BigBoomSetup::elementColor)
            .Field("particleName", &BigBoomSetup::particleName);
    }
    float explosionRadius = 10;
    /// The bomb falls at 10 m/s times this.
    float fallSpeed = 5;
    /// The bomb's size and its smoke's.
    float scale = 3;
    float explosionShakeStrength = 1;
    float explosionShakeDuration = 0.5f;
    /// Tints the trail and adds the element's burst where the bomb goes off.
    bool colorByElement = false;
    Engine::Color elementColor{0, 0, 0, 0};
    /// The particle pool of that burst.
    std::string particleName;
};

/// A beam from the sky that sweeps across the biggest group, burning what stands near its point of impact.
class BeamAbilitySetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<BeamAbilitySetup>& type) {
        type.Name("Kelvo::BeamAbilitySetup")
            .Base<AbilitySetup>()
            .Field("length", &BeamAbilitySetup::length)
            .Field("dmgRadius", &BeamAbilitySetup::dmgRadius)
            .Field("laserBeam", &BeamAbilitySetup::laserBeam)
            .Field("poolName", &BeamAbilitySetup::poolName)
            .Field("color", &BeamAbilitySetup::color);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(laserBeam);
        return assets;
    }
    /// Metres the sweep runs.
    float length = 3;
    /// Radius of the burn about the point of impact.
    float dmgRadius = 2;
    Engine::AssetReference laserBeam;
    std::string poolName = "laserBeam";
    /// The colour the beam's particles start in.
    Engine::Color color{0, 1, 0, 1};
};

/// Headshots that blow heads apart for a while; a marker shows on every head meanwhile.
class ExplosiveHeadsSetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<ExplosiveHeadsSetup>& type) {
        type.Name("Kelvo::ExplosiveHeadsSetup")
            .Base<AbilitySetup>()
            .Field("particle", &ExplosiveHeadsSetup::particle)
            .Field("headParticle", &ExplosiveHeadsSetup::headParticle)
            .Field("autoplayTriggerEnemyCount", &ExplosiveHeadsSetup::m_AutoplayTriggerEnemyCount);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(particle);
        assets.push_back(headParticle);
        return assets;
    }
    int32_t autoplayTriggerEnemyCount() const { return m_AutoplayTriggerEnemyCount; }

    /// Shown where a head goes off.
    Engine::AssetReference particle;
    /// Worn on every enemy's head while the effect lasts.
    Engine::AssetReference headParticle;

private:
    int32_t m_AutoplayTriggerEnemyCount = 4;
};

/// Stabs from an unseen ally, one enemy after another.
class BackstabSetup : public AbilitySetup {
public:
    static void Describe(Engine::Type<BackstabSetup>& type) {
        type.Name("Kelvo::BackstabSetup")
            .Base<AbilitySetup>()
            .Field("particle", &BackstabSetup::particle)
            .Field("backStabSound", &BackstabSetup::backStabSound)
            .Field("killAmount", &BackstabSetup::killAmount)
            .Field("killDelay", &BackstabSetup::killDelay);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override {
        auto assets = AbilitySetup::CollectAssets();
        assets.push_back(particle);
        return assets;
    }
    /// Shown on each victim.
    Engine::AssetReference particle;
    /// The blast's sound of the explosive kind.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> backStabSound;
    /// Stabs in one use, and the pause between two.
    int32_t killAmount = 3;
    float killDelay = 0.1f;
};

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
