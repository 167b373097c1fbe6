#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/DataAsset.h"
#include "engine/tasks/Task.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Hero;
class IMission;
class TimeScaler;

/// One weapon's tuning (magazine, reload, cadence, accuracy) and, in the private copy a weapon makes of it, the
/// live state of that weapon's magazine, next shot and reload. The cadence runs on the scaled game time; reloads on
/// the time scaler's unpaused real-time clock, so they keep their pace in slow motion and stop in a pause.
class WeaponFireSetup : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<WeaponFireSetup>& type);

    /// A copy of the tuning with no listeners, for one weapon.
    virtual Engine::Ref<WeaponFireSetup> Clone() const = 0;

    virtual float projectileSpeed() const = 0;
    virtual bool fireHoldUp() const { return false; }
    virtual bool isDuringFireAction() const { return false; }
    virtual float holdUpDelay() const { return 0; }
    /// The hero's weapon values; a full magazine of the hero's size.
    virtual void LoadWeaponSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<Hero>& hero);
    /// A fresh magazine of the asset's size, clock from the scaler.
    virtual void InitWeapon(Engine::Ref<TimeScaler> timeScaler);
    /// Multiplies the damage of the setup's shots.
    virtual void Scale(float scale) = 0;
    virtual bool StartReloading();
    virtual Engine::Task<bool> StartReloadingAsync();
    virtual bool canFire();
    /// Takes a cartridge for a shot; true when this shot emptied the magazine and a reload began.
    virtual bool Fire();

    int32_t remainingAmmo() const { return m_CurrentAmmo; }
    int32_t capacity() const { return magazineSize + m_MagazineSizeBonus; }
    /// The share of the cadence between two shots now, after the rate-of-fire modifiers; below 1 fires faster.
    float fireTimeMultiply() const { return m_FireTimeMultiply; }
    void BeginFire();
    void FireDelay(float delay);
    /// 0..1; 1 when no reload runs.
    float GetReloadProgress();
    /// Seconds left of the running reload; 0 when none.
    float GetRemainingSeconds() const;
    void InstantReload(bool perfectReload);
    void InstantReload(int32_t ammoBonus);
    void CancelReload();
    void ReloadReset();
    void SpeedupReload(float speedMultiply);
    void SpeedupReload(float speedMultiply, bool perfectReload);
    void SpeedupFiringSpeed(float speedup);
    void ChangeRateOfFireModifier(float rateOfFire, bool add);
    void AddAmmoBonus(int32_t amount);
    void ReportAmmo();

    int32_t magazineSize = 30;
    float fullReloadTime = 2;
    float cadence = 0.1f;
    float critical = 0;
    float criticalDamageCoefficient = 2;
    float criticalDamageBonus = 0;
    float accuracy = 0.9f;
    float baseAccuracyAngle = 8;
    float zoomedAccuracyAngle = 3;
    float accuracyAngle = 8;
    float headshotDamageMultiplier = 1.25f;
    float firstFireDelay = 0;
    bool unlimitedAmmo = false;
    WeaponType weaponType = WeaponType::None;
    int32_t perfectReloadAmmoBonus = 10;
    int32_t successReloadAmmoBonus = 5;
    int32_t castObjectsLayerMask = 0;

    Engine::Event<int32_t, int32_t> AmmoChanged;
    Engine::Event<> ReloadingSpeededup;
    Engine::Event<> Fired;
    Engine::Event<int32_t, int32_t> BonusAmmoReceived;
    /// The weapon refills at once; true for a perfect reload.
    Engine::Event<bool> InstantReloadRequested;

protected:
    void CopyTuningFrom(const WeaponFireSetup& other);
    /// The damage of one shot of the hero's weapon in the mission; `otherwise` without a hero.
    static float HeroShotDamage(const Engine::Ref<IMission>& mission, const Engine::Ref<Hero>& hero, float otherwise);
    /// A shot's damage with the bonus fraction, whole-numbered with halves to even.
    static float WithBonus(float damage, float bonusMultiply);
    float now() const;
    float clock() const;
    void FinishReload();
    bool ReloadRefused() const;
    /// Clears the listeners of a fresh copy.
    void ClearEvents();

    float m_NextFireOn = 0;
    float m_ReloadedOn = -1;
    int32_t m_CurrentAmmo = 0;
    int32_t m_MagazineSizeBonus = 0;
    float m_SpeedupConst = 1;
    Engine::Ref<TimeScaler> m_TimeScaler;
    float m_FireTimeMultiply = 1;
    std::vector<float> m_FireRateModifiers{1};
};

}  // namespace Kelvo
