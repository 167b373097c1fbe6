#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class AutoPlay;
class ButtonInGame;
class PlayerController;
class WeaponController;
class WeaponEffectBase;

/// The HUD's zoom button: it starts and ends the weapon's zoom effect and shows its state on a turning icon. A
/// weapon without a zoom effect has none; a sniper's button fades out while auto-play runs.
class ZoomButtonGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ZoomButtonGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    void OnZoomClicked();
    void SetStunned(bool stunned, float duration);
    void SetLook(bool stunned, float duration);
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }

private:
    void OnDestroy() override;
    void OnEffectStateChanged();
    void OnAutoPlay(bool state);
    void InitializeIcon(bool animate);
    void CompleteIconTweens();
    void UpdateInteractable();
    Engine::Ref<WeaponEffectBase> Effect() const;
    Engine::Ref<AutoPlay> AutoPlayOf() const;

    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<ButtonInGame> m_ZoomButton;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<WeaponController> m_WeaponController;
    Engine::Tween m_RotateTween;
    Engine::Tween m_ScaleTween;
    Engine::Tween m_ColorTween;
    Engine::Tween m_Tween;
    bool m_ConnectedEvents = false;
    bool m_IsSniper = false;
    bool m_Stunned = false;
    bool m_HiddenByAutoPlay = false;
};

}  // namespace Kelvo
