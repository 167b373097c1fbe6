/*
 * Declares the component that joins the reload mini-game, the player's input and the images, texts
 * and sounds of the bar. Frames come in through Update, which hands straight over to Refresh; taps
 * come in through the input overrides; the private On… handlers take the stages of a reload. State
 * is spread over flags, tween handles and a list of zone views, and the public getters expose part
 * of it read-only. Engine teardown and a direct teardown share one path, BeforeDestroy.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/player/input/IInputIteractable.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"

namespace Engine {
// Forward declarations are enough here, since these types appear below only behind Ref or as
// reference parameters. A source file that calls into them has to include their headers.
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

// Named only as the element type of the zone list; code that takes a zone from zones() and calls
// it needs ReloadingZoneGui.h as well.
class ReloadingZoneGui;

/// The HUD's reload bar: while the player's weapon reloads it shows a line running across a bar with the fast-reload
/// zone, a spinning icon and a countdown, drops a hint in while the line is inside the zone, feeds the player's taps
/// to the reload mini-game and plays its outcome: good, perfect, failed or an instant reload.
class ReloadingMinigameGui : public Engine::Component, public IInputIteractable {
public:
    static constexpr int kTapPriority = 12;

    static void Describe(Engine::Type<ReloadingMinigameGui>& type);
    // Localization is the one optional dependency, but m_Localization is a plain Ref, so it can
    // stay empty and has to be tested before use.
    void Construct(Engine::Ref<PlayerInput> input, Engine::Ref<ReloadingMiniGame> reloadingMiniGame,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);

    void FirstInitialize();
    void Initialize();
    void BeforeDestroy();
    void SetGui(bool show);
    void SetStunned(bool stunned, float duration);
    void SetLook(bool stunned, float duration);
    void StopStunTween();
    // Stores the flag and nothing more: a tap already under way keeps m_InTap and m_TapId as they
    // are.
    void IgnoreInput(bool ignore) { m_IgnoreInput = ignore; }
    void StartAnimateReloadZone();
    void StopAnimateReloadZone();
    void ParticlesEffectEnd();
    /// One frame; the frame hook calls it.
    void Refresh();

    // The qualified name is needed: a plain enabled() would call this override again and recurse
    // without end.
    bool enabled() const override { return Engine::Component::enabled(); }
    int tapPriority() const override { return kTapPriority; }
    bool isSimulatedInput() const override { return false; }
    std::string debugInfo() const override { return "Reloading Mini-game"; }
    bool ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int touchId, bool isForce) override;
    void AllClickProcessed() override;
    // Empty, so a call here changes none of the tap state.
    void ProcessorDisabled() override {}

    bool active() const { return m_Active; }
    bool successAnimation() const { return m_SuccessAnimation; }
    bool failedAnimation() const { return m_FailedAnimation; }
    bool inTap() const { return m_InTap; }
    // The strings and the zone list are returned by reference. A caller that keeps one sees later
    // changes through it and must not use it once the component is gone; copy the value to hold on
    // to a moment's state.
    const std::string& timeText() const { return m_TimeTextContent; }
    const std::string& successText() const { return m_SuccessTextContent; }
    const std::vector<Engine::Ref<ReloadingZoneGui>>& zones() const { return m_ReloadingZones; }
    float BarWidth() const;

private:
    // Refresh is public, so a frame can also be stepped by a direct call; doing that while the
    // engine drives Update runs the frame work twice.
    void Update() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    // BeforeDestroy can be called directly as well, and the engine still comes through here later,
    // so it has to stand being run twice.
    void OnDestroy() override { BeforeDestroy(); }

    void OnStartReloading();
    // Continuing shows the GUI without passing through OnStartReloading, so anything set up only
    // at a start is used as it stands.
    void OnContinueReloading() { SetGui(true); }
    void OnZoneSuccess(int index);
    void OnSuccessZoneStartHold(int index);
    void OnSuccessSpeedUpReloading(bool perfect);
    void OnFailedToSpeedUpReloading(int zoneIndex, bool pressed);
    void OnInstantReload(bool perfect);
    void OnEndReloading();
    void OnCompleteSuccess();
    void HideZones();
    void PlaceZones();
    void ShadowAreaIn();
    float ShadowAreaEnd(bool successfulReload, bool perfectReload);
    void PlaySound(const Engine::Ref<Tarnwick::Core::SoundEntry>& sound);
    void SetLineX(float fraction);
    void KillList(std::vector<Engine::Tween>& tweens);
    Engine::Vector2 Position(const Engine::Ref<Engine::RectTransform>& rect) const;
    // The caller names the list that is to hold the tween, as with Fade, so one helper can serve
    // the separate tween groups below.
    void Move(std::vector<Engine::Tween>& list, Engine::RectTransform& rect, Engine::Vector2 to, float duration,
              float delay);
    void Fade(std::vector<Engine::Tween>& list, Engine::Graphic& graphic, float alpha, float duration, float delay);

    Engine::Ref<Engine::CanvasGroup> m_ObjectCanvasGroup;
    std::vector<Engine::Ref<Engine::GameObject>> m_Objects;
    Engine::Ref<Engine::Image> m_ReloadingIcon;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_ReloadingText;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::RectTransform> m_ProgressLine;
    Engine::Ref<Engine::Image> m_ProgressLineImage;
    Engine::Ref<Engine::Image> m_FastReloadZone;
    Engine::Ref<Engine::Image> m_PerfectReloadZone;
    Engine::Ref<Engine::Image> m_PerfectReloadBackground;
    Engine::Ref<Engine::Image> m_PerfectZonePulse;
    Engine::Ref<Engine::Image> m_SuccessBackgroundBorder;
    Engine::Ref<Engine::Image> m_SuccessBackgroundGlow;
    Engine::Ref<Engine::Image> m_SuccessBackground;
    Engine::Ref<Engine::Image> m_FailedBackground;
    Engine::Ref<Engine::Text> m_SuccessText;
    Engine::Ref<Engine::Image> m_ShadowArea;
    Engine::Ref<Engine::Text> m_ShadowText;
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::GameObject> m_GreenParticles;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_MinigameSuccessSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_MinigamePerfectSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_MinigameFailSound;
    float m_EndDuration = 0.6f;
    // One sixtieth of a second, a frame at 60 frames a second, so a length of 30 frames comes to
    // 0.5.
    float m_FrameDuration = 0.016666668f;
    // A line from (0, 0) to (1, 1) gives back its input, 0.25 for 0.25, so this default and the
    // scale curve below add no shaping until other curves replace them.
    Engine::AnimationCurve m_GlowEndFadeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve m_GlowEndScaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve m_TutorialPulseAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::Ref<PlayerInput> m_Input;
    Engine::Ref<ReloadingMiniGame> m_ReloadingMiniGame;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;

    std::vector<Engine::Ref<ReloadingZoneGui>> m_ReloadingZones;
    // Tweens run on after the call that started them, so their handles are kept. Separate lists
    // let KillList end one group while the others play on.
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Tween> m_ShadowTweenList;
    std::vector<Engine::Tween> m_HighlightTweenList;
    // The stun fade and the failure flash are kept apart, so that ending one never leaves the other half done.
    Engine::Tween m_StunTween;
    Engine::Tween m_Tween;
    Engine::Tween m_IconRotate;
    Engine::Tween m_ParticlesEndTween;
    bool m_ConnectedEvents = false;
    bool m_FirstInitialized = false;
    bool m_Active = false;
    bool m_SuccessAnimation = false;
    bool m_FailedAnimation = false;
    bool m_HideZones = false;
    bool m_InReloadZone = false;
    bool m_InstantReloadAnimation = false;
    bool m_Stunned = false;
    bool m_SoundPlayed = false;
    bool m_IgnoreInput = false;
    bool m_InTap = false;
    bool m_TapThisFrame = false;
    int m_TapId = 0;
    Engine::Ref<PlayerInput::Registration> m_TouchNode;
    // -1 lies outside what a countdown of zero or more can show, so it cannot be mistaken for a
    // second already on display.
    int m_Seconds = -1;
    Engine::Color m_DefaultZoneColor{1, 1, 1, 1};
    Engine::Vector2 m_ReloadingIconStartPosition{0};
    Engine::Vector2 m_ReloadingTextStartPosition{0};
    Engine::Vector2 m_TimeTextStartPosition{0};
    // Held beside the Text widgets, so timeText() and successText() answer without going through
    // them.
    std::string m_TimeTextContent;
    std::string m_SuccessTextContent;
    int32_t m_SuccessBonus = 0;
};

}  // namespace Kelvo
