/*
 * Fires in bursts by counting the running burst's shots in m_CurrentBurstShot, where 0 means
 * between bursts. canFire admits only that state, while Fire also accepts calls during a burst
 * without checking the time, so the caller spaces those by holdUpDelay. StartReloading cuts a
 * burst short; StartReloadingAsync waits for its end.
 */
#include "game/mission/weapons/fire/WeaponFireSetupBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/Wait.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetupBurst);

Engine::Ref<WeaponFireSetup> WeaponFireSetupBurst::Clone() const {
    auto copy = Engine::New<WeaponFireSetupBurst>();
    copy->CopyBulletValuesFrom(*this);
    copy->burstBulletsAmount = burstBulletsAmount;
    copy->delayBetweenBursts = delayBetweenBursts;
    copy->useBurst = useBurst;
    return copy;
}

float WeaponFireSetupBurst::holdUpDelay() const { return std::max(0.0f, m_NextFireOn - now()); }

void WeaponFireSetupBurst::InitWeapon(Engine::Ref<TimeScaler> timeScaler) {
    m_CurrentBurstShot = 0;
    m_Reloading = false;
    WeaponFireSetupBullet::InitWeapon(std::move(timeScaler));
}

bool WeaponFireSetupBurst::canFire() {
    // A finished reload refills here as in the other kinds; a wingman asks nothing else, so without it a burst
    // rifle would stay empty after its first magazine.
    if (m_ReloadedOn > 0 && m_ReloadedOn < clock()) FinishReload();
    if (m_CurrentAmmo <= 0 && !unlimitedAmmo) return false;
    return m_NextFireOn <= now() && m_CurrentBurstShot == 0;
}

bool WeaponFireSetupBurst::Fire() {
    if (!canFire() && !isDuringFireAction()) return false;
    if (!unlimitedAmmo) m_CurrentAmmo -= 1;
    Fired.Raise();
    ReportAmmo();
    float wait = cadence;
    if (useBurst && burstBulletsAmount > 0) {
        // With 3 shots the count runs 1, 2, 0, and the shot that returns it to 0 takes the long
        // delay. The check for an amount above 0 keeps the modulo from dividing by zero.
        m_CurrentBurstShot = (m_CurrentBurstShot + 1) % burstBulletsAmount;
        if (m_CurrentBurstShot == 0 || m_CurrentAmmo <= 0) wait = delayBetweenBursts;
    }
    m_NextFireOn = now() + wait * m_FireTimeMultiply;
    if (m_CurrentAmmo >= 1) return false;
    m_CurrentBurstShot = 0;
    return StartReloading();
}

bool WeaponFireSetupBurst::StartReloading() {
    if (BurstReloadRefused()) return false;
    m_Reloading = true;
    Reload();
    return true;
}

Engine::Task<bool> WeaponFireSetupBurst::StartReloadingAsync() {
    if (BurstReloadRefused()) co_return false;
    // Marks a reload as asked for but not begun; if the burst's last shot empties the magazine
    // meanwhile, Fire's own reload is refused and this one goes ahead.
    m_Reloading = true;
    while (isDuringFireAction()) {
        // A hold-up of 0.25 seconds waits 350 milliseconds, and the loop then checks the burst
        // again.
        const double milliseconds = std::floor(holdUpDelay() * 1000 + 100);
        co_await Engine::Wait::RealSeconds(milliseconds / 1000);
    }
    Reload();
    co_return true;
}

void WeaponFireSetupBurst::Reload() {
    // InitWeapon clears the flag, so a reload still waiting from before it does nothing.
    if (!m_Reloading) return;
    m_Reloading = false;
    m_CurrentAmmo = 0;
    m_MagazineSizeBonus = 0;
    m_CurrentBurstShot = 0;
    m_ReloadedOn = clock() + fullReloadTime;
}

}  // namespace Kelvo
