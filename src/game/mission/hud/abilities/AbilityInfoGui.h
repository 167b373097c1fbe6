/*
 * Declares the state and the entry points of one ability button. Construct receives the shared
 * services, Preset ties the button to one ability and its hero, and the private handlers take the
 * tap, the charge progress and the start and end of a run. The charge itself is drawn by a
 * separate ProgressDisplayGui, which callers can also reach. Running tweens are kept in three
 * lists, so one animation can be stopped without touching the others.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

namespace Engine {
// Names are enough for these types because the members hold them only through Ref. Curves, tweens
// and the routine are held by value and need their full headers.
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbilityController;
class AbilityManager;
class AlienTargeting;
class ButtonInGame;
class GameCamera;
class Hero;
class KelvoGameManager;
class PlayerController;
class ProgressDisplayGui;
class ZombieSpawner;

/// One ability button of the HUD: the hero's face, element and ability icon, the charge or the run still to go,
/// and a tap that starts the ability. It flashes when the ability becomes ready, shows the ability's and the
/// hero's names when it fires, pulses to remind the player of a ready ability, and plays a looping highlight
/// for tutorials.
class AbilityInfoGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AbilityInfoGui>& type);
    // One frame at 60 frames per second, written out as the float nearest to 1/60 of a second.
    static constexpr float m_FrameDur = 0.01666666753590107f;
    static constexpr float kReminderSeconds = 1.75f;

    // abilityManager is the one optional service, so m_AbilityManager can be empty and needs a
    // test before use. m_GameCamera and m_AlienTargeting are not among the parameters, so this
    // call alone does not hand them over.
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Optional<Engine::Ref<AbilityManager>> abilityManager,
                   Engine::Ref<KelvoGameManager> kelvoGameManager, Engine::Ref<PlayerController> playerController,
                   Engine::Ref<ZombieSpawner> zombieSpawner);

    // Hands out a reference to the member, not a new owner. A caller that may outlive this
    // component has to copy the Ref.
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }
    void Preset(Engine::Ref<AbilityController> ability, Engine::Ref<Hero> hero);
    void SetLeftHanded(bool isLeftHand);
    void SetStunned(bool stunned);
    void StartHighlightAnimation();
    void StopHighlightAnimation();
    void UnhookEvents();

    bool tapEnabled() const;
    // Reads the flag and not m_HighlightTweenList, so whatever starts or stops the highlight must
    // keep the flag in step with the tweens.
    bool highlightRunning() const { return m_HighlightAnimationRunning; }
    const Engine::Ref<ProgressDisplayGui>& progressDisplay() const { return m_ProgressDisplay; }

private:
    void OnDisable() override;
    void OnDestroy() override;
    void OnAbilityClicked();
    void OnStateUpdated(float fraction, float remainingSeconds);
    void OnAbilityStarted(float duration);
    void OnAbilityEnded();
    void UpdateTap();
    void ResetFlash();
    void PlayFlash();
    void AnimateAbility();
    void KillBanner();
    // The list comes in by non-const reference, so one routine can serve all three tween lists and
    // change the caller's own vector, not a copy.
    void KillList(std::vector<Engine::Tween>& tweens);
    bool ReminderDue() const;
    void Pulse();
    // A task can stay suspended between frames, so it must not run on after the members it works
    // with are gone.
    Engine::Task<> AbilityPulseReminder();
    void PlayHighlightSound();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<ButtonInGame> m_StartButton;
    Engine::Ref<Engine::Image> m_GlowColor;
    Engine::Ref<Engine::Image> m_HighlightColor;
    Engine::Ref<ProgressDisplayGui> m_ProgressDisplay;
    Engine::Ref<Engine::GameObject> m_LockedLook;
    Engine::Ref<Engine::RectTransform> m_HeroPart;
    Engine::Ref<Engine::RectTransform> m_HeroBackground;
    Engine::Ref<Engine::RectTransform> m_HeroMask;
    Engine::Ref<Engine::RectTransform> m_HeroOffset;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::Image> m_HeroElement;
    Engine::Ref<Engine::RectTransform> m_AnimationPart;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Text> m_AbilityName;
    Engine::Ref<Engine::Image> m_FlashSmall;
    Engine::Ref<Engine::Image> m_FlashBig;
    Engine::Ref<Engine::Image> m_AnimationBorderInner;
    Engine::Ref<Engine::Image> m_AnimationBorderMiddle;
    Engine::Ref<Engine::Image> m_AnimationBorderOuter;
    Engine::Ref<Engine::Image> m_AnimationGlow;
    // The three curves start with an ease-in-out shape, so the highlight has a valid curve even
    // when none is assigned.
    Engine::AnimationCurve m_HighlightAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_InnerHighlightAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_OuterHighlightAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_TutorialAbilityGlow;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<AbilityManager> m_AbilityManager;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;

    Engine::Ref<AbilityController> m_Ability;
    // Created together with the component, so the Ref is already filled before Construct or Preset
    // runs. LoadedTexture is nested in MenuTexturesLoader and cannot be forward declared, which is
    // why that header is included above.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Tween> m_HighlightTweenList;
    std::vector<Engine::Tween> m_PlayTweenList;
    Engine::Routine m_Reminder;
    bool m_HasAbility = false;
    bool m_AbilityEnabled = true;
    bool m_StunEnabled = true;
    bool m_LastAbilityState = true;
    bool m_IsLeftHand = false;
    bool m_HighlightAnimationRunning = false;
    bool m_Bound = false;
};

}  // namespace Kelvo
