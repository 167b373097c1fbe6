/*
 * Runs a weapon's magazine, fire timing and reload on stored timestamps instead of a per-frame
 * update. m_NextFireOn is compared with now(), m_ReloadedOn with clock(), and the two times must
 * not be mixed. m_ReloadedOn above 0 is the moment a reload ends, and -1 means none is running. A
 * reload that has run out is completed when canFire or GetReloadProgress next looks, so the ammo
 * count can lag behind the clock until then.
 */
#include "game/mission/weapons/fire/WeaponFireSetup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "game/mission/player/TimeScaler.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetup);

void WeaponFireSetup::Describe(Engine::Type<WeaponFireSetup>& type) {
    type.Name("Kelvo::WeaponFireSetup")
        .Base<Engine::DataAsset>()
        .Field("magazineSize", &WeaponFireSetup::magazineSize)
        .Field("fullReloadTime", &WeaponFireSetup::fullReloadTime)
        .Field("cadence", &WeaponFireSetup::cadence)
        .Field("critical", &WeaponFireSetup::critical)
        .Field("criticalDamageCoefficient", &WeaponFireSetup::criticalDamageCoefficient)
        .Field("criticalDamageBonus", &WeaponFireSetup::criticalDamageBonus)
        .Field("accuracy", &WeaponFireSetup::accuracy)
        .Field("baseAccuracyAngle", &WeaponFireSetup::baseAccuracyAngle)
        .Field("zoomedAccuracyAngle", &WeaponFireSetup::zoomedAccuracyAngle)
        .Field("headshotDamageMultiplier", &WeaponFireSetup::headshotDamageMultiplier)
        .Field("firstFireDelay", &WeaponFireSetup::firstFireDelay)
        .Field("unlimitedAmmo", &WeaponFireSetup::unlimitedAmmo)
        .Field("weaponType", &WeaponFireSetup::weaponType)
        .Field("perfectReloadAmmoBonus", &WeaponFireSetup::perfectReloadAmmoBonus)
        .Field("successReloadAmmoBonus", &WeaponFireSetup::successReloadAmmoBonus)
        .Field("castObjectsLayerMask", &WeaponFireSetup::castObjectsLayerMask);
}

float WeaponFireSetup::now() const { return static_cast<float>(Engine::Time::time()); }

float WeaponFireSetup::clock() const {
    return m_TimeScaler ? m_TimeScaler->unscaledPauseTime() : static_cast<float>(Engine::Time::unscaledTime());
}

void WeaponFireSetup::CopyTuningFrom(const WeaponFireSetup& other) {
    *this = other;
    // The assignment brings the events and the live state along with the tuning; clearing the
    // events keeps the copy's shots from reaching the source's listeners.
    ClearEvents();
}

void WeaponFireSetup::ClearEvents() {
    AmmoChanged.Clear();
    ReloadingSpeededup.Clear();
    Fired.Clear();
    BonusAmmoReceived.Clear();
    InstantReloadRequested.Clear();
}

float WeaponFireSetup::HeroShotDamage(const Engine::Ref<IMission>& mission, const Engine::Ref<Hero>& hero,
                                      float otherwise) {
    return hero ? hero->GetShotDamage(mission.get()) : otherwise;
}

// A damage of 10 with a bonus of 0.25 makes 12.5 and gives 12, while 14 makes 17.5 and gives 18.
float WeaponFireSetup::WithBonus(float damage, float bonusMultiply) {
    return static_cast<float>(Engine::RoundHalfEven((bonusMultiply + 1) * damage));
}

void WeaponFireSetup::LoadWeaponSetup(const Engine::Ref<IMission>& /*mission*/, const Engine::Ref<Hero>& hero) {
    // Without a hero the asset's own tuning stays and no ammo is reported.
    if (!hero) return;
    const IWeaponItem& item = hero->weaponItem();
    fullReloadTime = item.reloadTime();
    cadence = item.cadence();
    magazineSize = item.magazineSize();
    m_CurrentAmmo = magazineSize;
    critical = item.critical();
    accuracy = item.accuracy();
    if (item.weaponDefinition()) weaponType = item.weaponDefinition()->weaponType;
    ReportAmmo();
}

void WeaponFireSetup::InitWeapon(Engine::Ref<TimeScaler> timeScaler) {
    m_TimeScaler = std::move(timeScaler);
    m_FireTimeMultiply = 1;
    // The bool literal picks the overload without a bonus; an int would set a magazine bonus and
    // raise BonusAmmoReceived.
    InstantReload(false);
    m_FireRateModifiers = {1};
    accuracyAngle = baseAccuracyAngle;
}

bool WeaponFireSetup::canFire() {
    // Completing the reload moves m_NextFireOn to now plus firstFireDelay, so with a delay above 0
    // this same call still answers false.
    if (m_ReloadedOn > 0 && m_ReloadedOn < clock()) FinishReload();
    if (m_CurrentAmmo < 1 && !unlimitedAmmo) return false;
    return m_NextFireOn <= now();
}

bool WeaponFireSetup::Fire() {
    if (!canFire()) return false;
    if (!unlimitedAmmo) m_CurrentAmmo -= 1;
    Fired.Raise();
    ReportAmmo();
    m_NextFireOn = now() + cadence * m_FireTimeMultiply;
    if (m_CurrentAmmo >= 1) return false;
    return StartReloading();
}

// With the defaults 30 and 10, a magazine of 30 still accepts a reload and one of 40 refuses it. A
// reload already running refuses too.
bool WeaponFireSetup::ReloadRefused() const {
    return unlimitedAmmo || m_CurrentAmmo >= magazineSize + perfectReloadAmmoBonus || !(m_ReloadedOn < 0);
}

bool WeaponFireSetup::StartReloading() {
    if (ReloadRefused()) return false;
    // Rounds left in the magazine are lost when the reload starts, not when it ends, and the last
    // reload's bonus goes with them. AmmoChanged is not raised here.
    m_CurrentAmmo = 0;
    m_MagazineSizeBonus = 0;
    m_ReloadedOn = clock() + fullReloadTime;
    return true;
}

Engine::Task<bool> WeaponFireSetup::StartReloadingAsync() { co_return StartReloading(); }

// Taking the later time means pulling the trigger again cannot shorten the cadence wait still
// running.
void WeaponFireSetup::BeginFire() { m_NextFireOn = std::max(m_NextFireOn, now() + firstFireDelay); }

void WeaponFireSetup::FireDelay(float delay) { m_NextFireOn = std::max(m_NextFireOn, now() + delay); }

float WeaponFireSetup::GetReloadProgress() {
    if (!(m_ReloadedOn > 0)) return 1;
    const float left = m_ReloadedOn - clock();
    if (left <= 0) {
        FinishReload();
        return 1;
    }
    // The factor undoes the speed-up so the progress doesn't jump: of 2 seconds, 1 left is 0.5;
    // sped up by 2 at normal time scale, 0.5 left times 2 over 2 is still 0.5.
    return fullReloadTime > 0 ? 1 - left * m_SpeedupConst / fullReloadTime : 1;
}

float WeaponFireSetup::GetRemainingSeconds() const { return m_ReloadedOn > 0 ? m_ReloadedOn - clock() : 0; }

void WeaponFireSetup::FinishReload() {
    // The bonus is kept after the refill, so capacity() goes on counting it until the next reload
    // starts.
    m_CurrentAmmo = magazineSize + m_MagazineSizeBonus;
    m_NextFireOn = now() + firstFireDelay;
    m_ReloadedOn = -1;
    m_SpeedupConst = 1;
    ReportAmmo();
}

void WeaponFireSetup::InstantReload(bool /*perfectReload*/) { FinishReload(); }

void WeaponFireSetup::InstantReload(int32_t ammoBonus) {
    // Set before the refill, which adds it to the magazine size.
    m_MagazineSizeBonus = ammoBonus;
    InstantReload(false);
    BonusAmmoReceived.Raise(m_CurrentAmmo, ammoBonus);
}

void WeaponFireSetup::CancelReload() {
    m_CurrentAmmo = 0;
    m_NextFireOn = now() + firstFireDelay;
    m_SpeedupConst = 1;
    ReportAmmo();
    // Zero is neither a running reload nor the idle -1, so ReloadRefused turns down new reloads
    // until FinishReload or ReloadReset restores -1.
    m_ReloadedOn = 0;
}

void WeaponFireSetup::ReloadReset() {
    m_ReloadedOn = -1;
    m_CurrentAmmo = 0;
    m_MagazineSizeBonus = 0;
    m_NextFireOn = now() + firstFireDelay;
    m_SpeedupConst = 1;
    ReportAmmo();
}

void WeaponFireSetup::SpeedupReload(float speedMultiply) {
    if (!(m_ReloadedOn > 0) || m_SpeedupConst > 1) return;
    m_SpeedupConst = speedMultiply;
    // Slow motion counts as 1 and does not weaken the speed-up. With 1.2 seconds left and a
    // multiplier of 2, 0.6 remain; at a time scale of 2, 0.3.
    const float scale = std::max(m_TimeScaler ? m_TimeScaler->timeScale() : Engine::Time::timeScale(), 1.0f);
    m_ReloadedOn = clock() + (m_ReloadedOn - clock()) / (speedMultiply * scale);
    ReloadingSpeededup.Raise();
}

void WeaponFireSetup::SpeedupReload(float speedMultiply, bool perfectReload) {
    // Checked before the bonus is touched, since the overload called below returns silently: a
    // second press would otherwise change the bonus and announce it without any speed-up.
    if (!(m_ReloadedOn > 0) || m_SpeedupConst > 1) return;
    m_MagazineSizeBonus = perfectReload ? perfectReloadAmmoBonus : successReloadAmmoBonus;
    SpeedupReload(speedMultiply);
    BonusAmmoReceived.Raise(capacity(), m_MagazineSizeBonus);
}

void WeaponFireSetup::SpeedupFiringSpeed(float speedup) {
    if (speedup == 0) Engine::Log::Error("Changing FiringSpeed to zero. It will not be possible to recover from this!");
    const float t = now();
    // The wait still running shrinks by the same factor as the cadence: a speedup of 2 halves
    // both.
    m_NextFireOn = t + (m_NextFireOn - t) / speedup;
    cadence = cadence / speedup;
}

void WeaponFireSetup::ChangeRateOfFireModifier(float rateOfFire, bool add) {
    if (add) {
        m_FireRateModifiers.push_back(rateOfFire);
    } else if (auto found = std::find(m_FireRateModifiers.begin(), m_FireRateModifiers.end(), rateOfFire);
               found != m_FireRateModifiers.end()) {
        m_FireRateModifiers.erase(found);
    }
    // Swaps the old interval for the new one, keeping the last shot as the starting point: after a
    // shot at 10 with cadence 0.1, adding a modifier of 2 moves the next from 10.1 to 10.05.
    // Removal needs the exact value that was added and drops one entry of it.
    m_NextFireOn -= cadence * m_FireTimeMultiply;
    float product = 1;
    for (float modifier : m_FireRateModifiers) product *= modifier;
    m_FireTimeMultiply = 1 / product;
    m_NextFireOn += cadence * m_FireTimeMultiply;
}

void WeaponFireSetup::AddAmmoBonus(int32_t amount) {
    if (amount < 1) {
        Engine::Log::Error("Bonus amount expected to be positive non-zero number! Amount value would be set to 1.");
        amount = 1;
    }
    // Goes on top of whatever is loaded and leaves capacity() alone, so 30 of 30 plus 5 is
    // reported as 35 of 30.
    m_CurrentAmmo += amount;
    ReportAmmo();
}

void WeaponFireSetup::ReportAmmo() { AmmoChanged.Raise(m_CurrentAmmo, capacity()); }

}  // namespace Kelvo
