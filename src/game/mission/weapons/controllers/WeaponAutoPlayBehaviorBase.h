#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/mission/weapons/WeaponTypesSetup.h"

namespace Kelvo {

class AimInputProcessor;
class AutoPlay;
class PlayerWeapon;
class WeaponController;

/// How auto-play works a weapon's trigger: when a simulated touch begins, how long it is held, when the aim holds
/// still after a kill, and when a target that went out of sight is let go. Auto-play drives it once a frame.
class WeaponAutoPlayBehaviorBase : public Engine::Object {
public:
    /// The touch id of every simulated touch.
    static constexpr int kTouchId = 999;

    static void Describe(Engine::Type<WeaponAutoPlayBehaviorBase>& type) {
        type.Name("Kelvo::WeaponAutoPlayBehaviorBase");
    }

    void Init(Engine::Ref<AutoPlay> autoPlay, Engine::Ref<AimInputProcessor> input,
              Engine::Ref<WeaponController> controller, Engine::Ref<PlayerWeapon> weapon);
    void SetWeaponTypeSettings(const WeaponTypesSetup::WeaponTypeSettingsItem* item);
    /// A simulated touch was just released to fire.
    void Fired();
    void AimPositionDelay(float delay) { m_DelayedPositionTimer = delay; }
    void TouchChange(bool touch) { m_InTouch = touch; }
    void AutoPlayUpdate();

    float positionDelay() const { return m_DelayedPositionTimer; }
    bool inTouch() const { return m_InTouch; }
    float delayTimer() const { return m_DelayTimer; }
    float retargetingKillDelay() const { return m_RetargetingKillDelay; }
    float retargetingHideDelay() const { return m_RetargetingHideDelay; }

private:
    void RemoveTarget(float dt);
    bool Aim(float dt);
    void Shoot(float dt);

    Engine::Weak<AutoPlay> m_AutoPlay;
    Engine::Ref<AimInputProcessor> m_InputProcessor;
    Engine::Weak<PlayerWeapon> m_PlayerWeapon;
    Engine::Weak<WeaponController> m_WeaponController;
    float m_DelayedPositionTimer = 0;
    float m_DelayTimer = 0;
    bool m_ManualFired = false;
    bool m_InTouch = false;
    float m_HiddenTimer = 0;
    float m_RetargetingKillDelay = 0.5f;
    float m_RetargetingHideDelay = 0.3f;
};

}  // namespace Kelvo
