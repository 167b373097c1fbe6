#pragma once
#include "engine/core/Curve.h"
#include "game/mission/weapons/controllers/WeaponController.h"

namespace Kelvo {

class DestroyableObject;

/// An automatic sniper rifle: it zooms towards the opponent under the crosshair and fires by itself once the
/// opponent has stayed there for a short aim delay.
class WeaponControllerSniperAutomatic : public WeaponController {
public:
    static void Describe(Engine::Type<WeaponControllerSniperAutomatic>& type) {
        type.Name("Kelvo::WeaponControllerSniperAutomatic")
            .Base<WeaponController>()
            .Owned("beforeAimState", &WeaponControllerSniperAutomatic::m_BeforeAimState)
            .Field("beforeShootDelay", &WeaponControllerSniperAutomatic::m_BeforeShootDelay);
    }
    bool isZoomingToDistance() const override { return true; }
    bool isAimCrossVisibleState() const override { return false; }
    void Init() override;
    Engine::Ref<PlayerWeapon> GetWeapon() override;
    float shootDelay() const { return m_ShootDelay; }
    const Engine::Ref<WeaponState>& beforeAimState() const { return m_BeforeAimState; }

protected:
    void Step() override;

private:
    Engine::Ref<WeaponState> m_BeforeAimState;
    float m_BeforeShootDelay = 0.25f;
    float m_ShootDelay = 0.25f;
};

/// A sniper rifle that fires when the finger is lifted. Held in the aim pose it charges a damage bonus of up to
/// twice the shot's damage and zooms towards the target; the shot kicks the view back, then the rifle re-zooms or
/// cycles its bolt. A release just after the crosshair slid off the last target still hits it; after a release
/// the charge and the zoom drain away, and a double tap (or, set so, a short wait) zooms out.
class WeaponControllerSniper : public WeaponController {
public:
    static void Describe(Engine::Type<WeaponControllerSniper>& type);

    bool isAutofireWeapon() const override { return false; }
    bool isZoomingToDistance() const override { return true; }
    bool isAimCrossVisibleState() const override { return false; }
    void Init() override;
    bool CanManualFire() override;

    /// The charge, 0..1.
    float GetBonusDamageFract() const;
    float GetBonusDamageMult() const { return GetBonusDamageFract() * 2; }
    void ZoomoutChange(float releaseDelay, bool setDelay);
    void ImproveChargeTime(bool improve, float factor);

    float damageBonusForShoot() const { return m_DamageBonusForShoot; }
    void damageBonusForShoot(float value) { m_DamageBonusForShoot = value; }
    bool autoPlayControl() const { return m_AutoPlayControl; }
    void autoPlayControl(bool value) { m_AutoPlayControl = value; }
    float maximumChargeTime() const { return m_MaximumChargeTime; }
    void maximumChargeTime(float value) { m_MaximumChargeTime = value; }
    float initialMaximumChargeTime() const { return m_InitialMaximumChargeTime; }
    float chargingTime() const { return m_ChargingTime; }
    const Engine::Ref<WeaponState>& beforeAimState() const { return m_BeforeAimState; }
    const Engine::Ref<WeaponState>& afterAimState() const { return m_AfterAimState; }
    const Engine::Ref<WeaponState>& afterShootState() const { return m_AfterShootState; }
    const Engine::Ref<WeaponState>& afterShootZoomState() const { return m_AfterShootZoomState; }
    const Engine::Ref<WeaponState>& afterShootBoltAction() const { return m_AfterShootBoltAction; }

    bool automaticZoomout = false;
    float aimZoomMin = 0;
    float aimZoomMax = 0;
    float aimReleaseSince = 0;
    /// Drain rate of the charge, per second of charge, against seconds since `aimReleaseSince`.
    Engine::AnimationCurve chargeReductionCurve = Engine::AnimationCurve::Linear(0, 0.5f, 1, 2);
    bool isUnzoomAllowed = true;

protected:
    void Step() override;

private:
    float FieldOfView() const;
    float RenderingFieldOfView() const;
    void SetAimedObject(const Engine::Ref<Engine::GameObject>& aimed);
    bool EasyAimRaycast(bool endTouch, Engine::Vector3& position, Engine::Ref<Engine::GameObject>& aimed);
    void HandleChargeReduction(bool pressedInAim);
    void UnzoomCheck(bool onlyDoubleTap);
    void StepAfterShoot(float fov, float rendering, bool& reloading);
    bool StepRezoomOrAfterAim(float fov, float rendering);
    void StepAimAndShoot(float fov, float rendering);
    void SwitchTableEntry(const Engine::Ref<WeaponState>& from, float delay);
    void RemoveSwitchTableEntry(const Engine::Ref<WeaponState>& from);

    Engine::Ref<WeaponState> m_BeforeAimState;
    Engine::Ref<WeaponState> m_AfterAimState;
    Engine::Ref<WeaponState> m_AfterShootState;
    Engine::Ref<WeaponState> m_AfterShootZoomState;
    Engine::Ref<WeaponState> m_AfterShootBoltAction;
    bool m_BoltAction = false;
    bool m_LateReadyZoomin = true;
    float m_FireKickbackZoomOffset = 15;
    Engine::Ref<DestroyableObject> m_AimedDestroyableObject;
    Engine::Ref<DestroyableObject> m_LastAimedObject;
    float m_LostAimTime = 0;
    float m_ChargingTime = 0;
    float m_InitialMaximumChargeTime = 1.25f;
    float m_MaximumChargeTime = 1.25f;
    float m_FullChargeTime = 0;
    float m_FullChargeShootDelay = 0.2f;
    float m_AutomaticReleaseDelay = 0.5f;
    float m_AfterShotDelay = 0.35f;
    float m_LastShotFiredTime = -1000;
    bool m_CalculateUnzoomDifference = false;
    float m_UnzoomDifference = 0;
    float m_DamageBonusForShoot = 0.5f;
    bool m_AutoPlayControl = false;
};

}  // namespace Kelvo
