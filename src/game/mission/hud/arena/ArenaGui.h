/*
 * Holds the widgets, curves, sounds and memory behind an arena's announcements. Update drives it:
 * the Check methods read whichever reporter is set and pass changes on to the Animate methods. The
 * last countdown value, the last wave number and the two boss flags are what keeps an announcement
 * from repeating in the next frame. Construct has to come before FirstInitialize, and
 * BeforeDestroy ends the subscription and the tweens.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/hud/countdown/CountdownPop.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaBossProgressReporter;
class ArenaProgressReporter;
class MissionModes;
class PlayerController;

/// Announces an arena's flow in the middle of the HUD: a stamped banner with a burst when a wave is over, a
/// three-second countdown to the next wave, the next wave's name when it starts, and the same for the arena boss.
class ArenaGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<MissionModes> missionModes,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    void FirstInitialize();
    void Initialize();
    void BeforeDestroy();
    // Accepts any object and sorts it by its type, so the event handler can pass its argument
    // straight on.
    void SetProgressReporter(const Engine::Ref<Engine::Object>& reporter);
    // Covers the wave and finish banners and the burst. The boss notice and the countdown go on.
    void StopTweenList();

    // At most one of these two reporters is set, because SetProgressReporter clears both before it
    // fills one.
    const Engine::Ref<ArenaProgressReporter>& waveReporter() const { return m_WaveReporter; }
    const Engine::Ref<ArenaBossProgressReporter>& arenaBossReporter() const { return m_ArenaBossReporter; }
    int lastShownCountDown() const { return m_LastShownCountDown; }
    int lastShownWaveNumber() const { return m_LastShownWaveNumber; }
    bool bossIncomingShown() const { return m_BossIncomingShown; }
    bool bossInShown() const { return m_BossInShown; }

private:
    void Update() override;
    // A caller may already have run BeforeDestroy by hand, so its steps have to bear being run
    // twice.
    void OnDestroy() override { BeforeDestroy(); }
    void OnProgressReporterChanged(const Engine::Ref<Engine::Object>& reporter) { SetProgressReporter(reporter); }

    void CheckWaveEnd();
    void CheckWaveStart();
    void CheckBossIncoming();
    void CheckBossStart();
    void CheckBossWave();
    /// The countdown's steps shared by the waves and the boss: the number, and the start line at 3 and 1.
    void CountDown(int seconds, const std::string& startLine);

    void AnimateCountDownNumber(int seconds);
    void AnimateText(const std::string& text);
    void AnimateWaveEnded(int waveEnding, bool isCheckpoint);
    void AnimateBossIncoming();
    void ShowStartLine(const std::string& text);
    void HideStartLine();
    /// Takes the countdown's number and start line away at once.
    void HideCountDown();
    // The caller chooses the list, so the burst is cancelled together with the banner it belongs
    // to.
    void BurstBetween(float on, float off, std::vector<Engine::Tween>& tweens);
    void PlayOnce(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound);
    std::string Localize(const std::string& id) const;
    std::string LocalizeNumber(const std::string& id, int number) const;
    void Subscribe(bool subscribe);

    // Each of these widgets may be unset. The code tests them, and a missing one only drops its
    // own part of an animation.
    Engine::Ref<Engine::CanvasGroup> m_StartCanvasGroup;
    Engine::Ref<Engine::Text> m_StartInText;
    Engine::Ref<Engine::Text> m_CountDownText;
    Engine::Ref<Engine::CanvasGroup> m_WaveCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_WaveRectTransform;
    Engine::Ref<Engine::Image> m_WaveBackground;
    Engine::Ref<Engine::Text> m_WaveText;
    Engine::Ref<Engine::CanvasGroup> m_FinishCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_FinishRectTransform;
    Engine::Ref<Engine::Image> m_FinishBackground;
    Engine::Ref<Engine::Text> m_FinishText;
    Engine::Ref<Engine::CanvasGroup> m_BossCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_BossRectTransform;
    Engine::Ref<Engine::Image> m_BossIcon;
    Engine::Ref<Engine::Text> m_BossText;
    Engine::Ref<Engine::GameObject> m_ParticleExplode;
    Engine::AnimationCurve m_CountDownTextAlpha = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CountDownTextScale = Engine::AnimationCurve::UnitEaseInOut();
    // Shapes the alpha of the start banner and the finish banner. Neither has a callback that
    // hides it at the end, so the curve itself has to come back to 0 for the banner to disappear.
    Engine::AnimationCurve m_WaveAlpha = Engine::AnimationCurve::UnitEaseInOut();
    // Used for the ended wave's banner and the boss notice. Only the wave banner is also set to 0
    // on completion; the boss notice depends on the curve's end.
    Engine::AnimationCurve m_WaveLongAlpha = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_WaveBackgroundScaleX = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_WaveTextScale = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_WaveStampScale = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_WavePopUpScale = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_CountdownSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_WaveStartSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_BossStartSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_WaveEndSound;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;

    Engine::Ref<ArenaProgressReporter> m_WaveReporter;
    Engine::Ref<ArenaBossProgressReporter> m_ArenaBossReporter;
    // -1 means that nothing has been shown, so even a first reading of 0 counts as a change. The
    // wave and boss countdowns share this value.
    int m_LastShownCountDown = -1;
    // Stays -1 until a wave reporter arrives, whose current wave is then taken over without an
    // announcement.
    int m_LastShownWaveNumber = -1;
    bool m_BossIncomingShown = false;
    // Once true, it moves Update from the boss's introduction to the countdowns of the waves that
    // follow.
    bool m_BossInShown = false;
    bool m_Subscribed = false;
    // Holds the tweens of both the wave and the finish banner, so starting a new wave banner stops
    // the two together.
    std::vector<Engine::Tween> m_TweenList;
    CountdownPop m_CountDown;
    std::vector<Engine::Tween> m_StartLineTweens;
    // Kept apart from m_TweenList, so that a countdown's closing banner does not cut off the boss
    // notice.
    std::vector<Engine::Tween> m_BossTweens;
    // These four strings repeat what was last meant for the texts, so Initialize can fill the
    // widgets again without knowing the wave or the reporter.
    std::string m_StartInTextContent;
    std::string m_WaveTextContent;
    std::string m_FinishTextContent;
    std::string m_BossTextContent;
};

}  // namespace Kelvo
