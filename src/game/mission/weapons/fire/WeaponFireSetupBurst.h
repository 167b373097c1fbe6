#pragma once
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

namespace Kelvo {

/// The fire setup of a burst rifle: one pull fires `burstBulletsAmount` shots at the cadence, and the next burst
/// waits `delayBetweenBursts`. The weapon keeps firing while a burst runs, even once the trigger is released.
class WeaponFireSetupBurst : public WeaponFireSetupBullet {
public:
    static void Describe(Engine::Type<WeaponFireSetupBurst>& type) {
        type.Name("Kelvo::WeaponFireSetupBurst")
            .Base<WeaponFireSetupBullet>()
            .Field("burstBulletsAmount", &WeaponFireSetupBurst::burstBulletsAmount)
            .Field("delayBetweenBursts", &WeaponFireSetupBurst::delayBetweenBursts)
            .Field("useBurst", &WeaponFireSetupBurst::useBurst);
    }
    Engine::Ref<WeaponFireSetup> Clone() const override;

    bool fireHoldUp() const override { return useBurst; }
    bool isDuringFireAction() const override { return m_CurrentBurstShot >= 1 && m_CurrentAmmo > 0; }
    float holdUpDelay() const override;
    void InitWeapon(Engine::Ref<TimeScaler> timeScaler) override;
    /// A burst starts only between bursts.
    bool canFire() override;
    bool Fire() override;
    bool StartReloading() override;
    /// A reload asked for in the middle of a burst begins after the burst's last shot.
    Engine::Task<bool> StartReloadingAsync() override;

    int32_t burstBulletsAmount = 3;
    float delayBetweenBursts = 0.5f;
    bool useBurst = true;

private:
    bool BurstReloadRefused() const { return m_Reloading || ReloadRefused(); }
    void Reload();

    int32_t m_CurrentBurstShot = 0;
    bool m_Reloading = false;
};

}  // namespace Kelvo
