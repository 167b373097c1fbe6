#pragma once
#include "engine/core/Math.h"
#include "engine/tasks/Disposable.h"
#include "game/mission/weapons/effects/WeaponEffectBase.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class AimInputProcessor;
class GameCamera;
class MissionEndedEvent;
class WeaponFireSetup;
class WeaponState;

/// Holds the weapon in a steady aimed pose with a narrower spread and less positional recoil. While zoomed the
/// weapon's state machine ignores the controller's requests; a reload drops the zoom, and it comes back when the
/// refilled magazine is reported.
class WeaponZoomEffect : public WeaponEffectBase {
public:
    static void Describe(Engine::Type<WeaponZoomEffect>& type);
    void Construct(Engine::Ref<GameCamera> gameCamera) { m_GameCamera = std::move(gameCamera); }

    void Initialize(Engine::Ref<WeaponController> controller) override;
    void StartEffect() override;
    void EndEffect() override;

    /// The pose held while zoomed; its renderer setup becomes the shoot state's at each start.
    Engine::Ref<WeaponState> doubleTapShoot;

private:
    void OnDestroy() override;
    void OnReloadingStarted(WeaponFireSetup* setup);
    void OnAmmoChanged(int32_t current, int32_t max);
    void StopWaitingForAmmo();

    float m_PositionRecoilCoeficient = 1;
    Engine::Vector3 m_UnchangedMotionPositionRecoil{0};
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<WeaponFireSetup> m_WaitedSetup;
    bool m_RunningBeforeReload = false;
};

/// The sniper's scope: running exactly while the controller's actual state shows the scope. Starting it raises the
/// rifle into the aim state with a narrow spread, ending it lowers it; a reload ends it, the refilled magazine starts
/// it again, and the mission's end ends it.
class WeaponSniperZoomEffect : public WeaponEffectBase {
public:
    static void Describe(Engine::Type<WeaponSniperZoomEffect>& type) {
        type.Name("Kelvo::WeaponSniperZoomEffect").Base<WeaponEffectBase>();
    }
    void Construct(Engine::Ref<GameCamera> gameCamera, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    bool effectRunning() const override;
    void Initialize(Engine::Ref<WeaponController> controller) override;
    void StartEffect() override;
    void EndEffect() override;

private:
    void OnDestroy() override;
    void OnStateChanged();
    void OnReloadingStarted(WeaponFireSetup* setup);
    void OnAmmoChanged(int32_t current, int32_t max);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);

    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Disposable m_MissionEndHandle;
    Engine::Ref<WeaponFireSetup> m_WaitedSetup;
};

/// A zoom that a double tap may toggle and that may end after a while. This kind neither reacts to double taps
/// nor times out: the zoom button starts and ends it.
class WeaponDoubleTapZoomEffect : public WeaponEffectBase {
public:
    static void Describe(Engine::Type<WeaponDoubleTapZoomEffect>& type) {
        type.Name("Kelvo::WeaponDoubleTapZoomEffect").Base<WeaponEffectBase>();
    }
    void Construct(Engine::Ref<AimInputProcessor> input) { m_Input = std::move(input); }

    void StartEffect() override;
    virtual float effectDuration() const { return -1; }
    virtual bool triggeredByDoubleTap() const { return false; }
    float timeLeft() const { return m_TimeLeft; }
    /// One frame; the frame hook calls it with the scaled and unscaled steps and the time scale.
    void Step(float unscaledDelta, float timeScale);

private:
    void Update() override;

    float m_TimeLeft = 0;
    Engine::Ref<AimInputProcessor> m_Input;
    bool m_WasDoubleTap = false;
};

}  // namespace Kelvo
