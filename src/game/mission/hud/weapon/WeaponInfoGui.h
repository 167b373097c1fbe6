#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace PVP {
class PlayerVsPlayerInGameManager;
}
class AdsBuffManager;
class AmmoCounterGui;
class ButtonInGame;
class MissionManager;
class PlayerController;
class PlayerWeapon;

/// The HUD's weapon section: the weapon type's icon, the ammunition counter, the reload button, the badge of a
/// bought weapon buff, the glow of bonus rounds and the highlight that tutorials put on it.
class WeaponInfoGui : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponInfoGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Ref<PlayerController> playerController, Engine::Ref<MissionManager> missionManager,
                   Engine::Ref<AdsBuffManager> adsBuffManager,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerInGameManager>> versusMatch);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();

    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }
    const Engine::Ref<AmmoCounterGui>& ammoCounter() const { return m_AmmoCounterGui; }
    /// The section's alpha: 0.5 in its stunned look.
    float lookAlpha() const;
    /// The reload button takes taps: not while stunned.
    bool reloadTakesTaps() const;
    /// Whether a tap on the reload button reloads.
    void ActivateReloadClickOption(bool active);
    void SetStunned(bool stunned, float duration);
    void SetLook(bool stunned, float duration);
    void StopStunTween();
    void StartHighlightAnimation();
    void StopHighlightAnimation();
    void StopHighlightTweenAnimations();
    /// Whether the counter glows for rounds beyond the magazine.
    bool bonusRoundsShown() const;

private:
    void OnDestroy() override;
    void ShowBuff();
    void OnReloadClicked();
    void OnAmmoChange(int32_t current, int32_t max);
    void OnBonusAmmoReceived(int32_t currentAmmo, int32_t ammoBonus);
    void Connect();
    void PlayGlowSound();

    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_WeaponIcon;
    Engine::Ref<AmmoCounterGui> m_AmmoCounterGui;
    Engine::Ref<ButtonInGame> m_ReloadButton;
    Engine::Ref<Engine::GameObject> m_DamageBuffPart;
    Engine::Ref<Engine::Text> m_DamageBuff;
    Engine::Ref<Engine::GameObject> m_ReloadBuffPart;
    Engine::Ref<Engine::Text> m_ReloadBuff;
    Engine::AnimationCurve m_HighlightAlphaCurve;
    Engine::AnimationCurve m_InnerHighlightAlphaCurve;
    Engine::AnimationCurve m_OuterHighlightAlphaCurve;
    Engine::Ref<Engine::Image> m_AnimationBorderInner;
    Engine::Ref<Engine::Image> m_AnimationBorderMiddle;
    Engine::Ref<Engine::Image> m_AnimationBorderOuter;
    Engine::Ref<Engine::Image> m_BonusAmmoGlow;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_TutorialWeaponGlow;

    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<PVP::PlayerVsPlayerInGameManager> m_VersusMatch;
    Engine::Ref<AdsBuffManager> m_AdsBuffManager;
    Engine::Ref<PlayerWeapon> m_PlayerWeapon;
    std::vector<Engine::Tween> m_HighlightTweenList;
    bool m_ConnectedEvents = false;
    Engine::Tween m_Tween;
    bool m_IsInPvPMission = false;
};

}  // namespace Kelvo
