#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EffectAndAnimationManager;
class GameCamera;
class PlayerController;
class PlayerWeapon;
class WeaponBase;
class WeaponControllerSniper;
class WeaponRenderer;

/// The ring that fills while a sniper charges the bonus damage of its next shot, with the bonus as a percentage.
class BonusDamageProgressGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BonusDamageProgressGui>& type);

    void Setup(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
               Engine::Ref<WeaponControllerSniper> controller);
    void Initialize();
    /// One frame; the frame hook calls it.
    void Refresh();

private:
    void Update() override { Refresh(); }

    Engine::Ref<Engine::GameObject> m_Parent;
    Engine::Ref<Engine::Image> m_ProgressCircle;
    Engine::Ref<Engine::Text> m_DamageBoostText;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<WeaponControllerSniper> m_WeaponController;
    int m_LastPercent = -1;
};

/// The full-screen scope shown while a sniper rifle is scoped: the scope picture with covers above and below it,
/// the zoom factor, a kick of the whole overlay on every shot and the charge ring. It gives way to the mission's
/// camera effects while they play.
class SniperScopeGui : public Engine::Component {
public:
    static constexpr float kKickSeconds = 0.3f;
    static constexpr float kKickScale = 1.5f;
    static constexpr float kScopeWidthFactor = 1.23f;

    static void Describe(Engine::Type<SniperScopeGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<EffectAndAnimationManager> effectManager);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    void BeforeDestroy();
    void SetState(bool state);
    void AllowShow();
    void DenyShow();
    void SetStunned(bool stunned, float duration);
    void SetLook(bool stunned, float duration);
    /// One frame; the frame hook calls it.
    void Step(float dt);

    bool scoped() const { return m_State; }
    bool allowed() const { return m_Allowed; }
    const std::string& zoomText() const { return m_ZoomTextContent; }

private:
    void Update() override;
    void OnDestroy() override { BeforeDestroy(); }
    void ConnectEvents();
    void DisconnectEvents();
    void OnShoot(WeaponBase* weapon, Engine::Vector3 position);
    void SizeScope();
    void WriteZoom(float scale);
    void WatchEffects();
    bool MainCameraHeldElsewhere() const;

    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_ObjectCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_ShootScaleParent;
    Engine::Ref<Engine::Image> m_TopOverlay;
    Engine::Ref<Engine::Image> m_Scope;
    Engine::Ref<Engine::Image> m_BottomOverlay;
    Engine::Ref<Engine::Text> m_ZoomScale;
    Engine::Ref<BonusDamageProgressGui> m_BonusDamageProgressGui;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<WeaponRenderer> m_WeaponRenderer;
    Engine::Ref<PlayerWeapon> m_PlayerWeapon;
    float m_LastScale = 1;
    Engine::Vector3 m_BaseScale{1, 1, 1};
    float m_ScaleDuration = 0;
    bool m_State = false;
    bool m_Allowed = true;
    bool m_ConnectedEvents = false;
    /// The effect watcher: an effect was seen playing, and the last-kill camera has denied the scope for good.
    bool m_Watching = false;
    bool m_EffectSeen = false;
    std::string m_ZoomTextContent;
    Engine::Tween m_Tween;
};

}  // namespace Kelvo
