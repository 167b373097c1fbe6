/*
 * Turns an arena's progress into banners, countdown numbers and sounds by polling. FirstInitialize
 * takes the starting reporter and subscribes to later ones; SetProgressReporter files it as a wave
 * reporter or a boss reporter, and Update reads that one each frame. The Check methods compare the
 * reading with what was last shown, so an announcement follows a change and is not repeated each
 * frame. The banner animations kill the tweens of their own list before they start new ones.
 * BeforeDestroy must run while the widgets still exist, because tween callbacks hold raw pointers.
 */
#include "game/mission/hud/arena/ArenaGui.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/hud/arena/ArenaWaveSeconds.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"
#include "game/mission/runtime/progress/ArenaProgressReporter.h"

namespace Kelvo {

KELVO_REGISTER(ArenaGui);

namespace {

constexpr int kCountDownFrom = 3;
constexpr float kStartLineFadeSeconds = 0.3f;
// Together with the 0.3 second fade this makes 1 second. The hiding starts when the 1 is shown, so
// the start line is gone about when the countdown reaches 0.
constexpr float kStartLineHoldSeconds = 0.7f;
constexpr float kBannerFadeSeconds = 0.9f;
constexpr float kBannerGrowSeconds = 0.4f;
constexpr float kLongBannerSeconds = 1.55f;
constexpr float kStampSeconds = 0.3f;
// The second banner follows the first: its stamp runs from 0.65 to 0.95 seconds, and its fade ends
// at 0.65 + 0.9 = 1.55 seconds, together with the first banner's kLongBannerSeconds.
constexpr float kStampDelaySeconds = 0.65f;
// The burst comes on just before the 0.3 second stamp ends and goes off at 1 second, so it shows
// for 0.71 seconds.
constexpr float kBurstOnSeconds = 0.29f;
constexpr float kBurstOffSeconds = 1;
constexpr float kIconSpace = 15;

// Tweens that have finished stay in their list until the next call here, so Kill also reaches
// tweens that have already ended.
void KillAll(std::vector<Engine::Tween>& tweens) {
    for (Engine::Tween& tween : tweens) tween.Kill();
    tweens.clear();
}

void SetScale(Engine::Transform& transform, float x, float y) { transform.SetLocalScale({x, y, 1}); }

/// Grows a transform from a hundredth to its full size along the axes asked for.
Engine::Tween Grow(Engine::Transform& transform, bool x, bool y, float duration, const Engine::AnimationCurve& curve) {
    // The start scale is applied at once, before the tween's first step. An axis that is not asked
    // for starts at 1 and therefore stands still on the way to {1, 1, 1}.
    SetScale(transform, x ? 0.01f : 1, y ? 0.01f : 1);
    return Engine::UiTweens::ScaleTo(transform, {1, 1, 1}, duration).SetEase(curve);
}

}  // namespace

void ArenaGui::Describe(Engine::Type<ArenaGui>& type) {
    type.Name("Kelvo::ArenaGui")
        .Base<Engine::Component>()
        .Field("m_StartCanvasGroup", &ArenaGui::m_StartCanvasGroup)
        .Field("m_StartInText", &ArenaGui::m_StartInText)
        .Field("m_CountDownText", &ArenaGui::m_CountDownText)
        .Field("m_WaveCanvasGroup", &ArenaGui::m_WaveCanvasGroup)
        .Field("m_WaveRectTransform", &ArenaGui::m_WaveRectTransform)
        .Field("m_WaveBackground", &ArenaGui::m_WaveBackground)
        .Field("m_WaveText", &ArenaGui::m_WaveText)
        .Field("m_FinishCanvasGroup", &ArenaGui::m_FinishCanvasGroup)
        .Field("m_FinishRectTransform", &ArenaGui::m_FinishRectTransform)
        .Field("m_FinishBackground", &ArenaGui::m_FinishBackground)
        .Field("m_FinishText", &ArenaGui::m_FinishText)
        .Field("m_BossCanvasGroup", &ArenaGui::m_BossCanvasGroup)
        .Field("m_BossRectTransform", &ArenaGui::m_BossRectTransform)
        .Field("m_BossIcon", &ArenaGui::m_BossIcon)
        .Field("m_BossText", &ArenaGui::m_BossText)
        .Field("m_ParticleExplode", &ArenaGui::m_ParticleExplode)
        .Field("m_CountDownTextAlpha", &ArenaGui::m_CountDownTextAlpha)
        .Field("m_CountDownTextScale", &ArenaGui::m_CountDownTextScale)
        .Field("m_WaveAlpha", &ArenaGui::m_WaveAlpha)
        .Field("m_WaveLongAlpha", &ArenaGui::m_WaveLongAlpha)
        .Field("m_WaveBackgroundScaleX", &ArenaGui::m_WaveBackgroundScaleX)
        .Field("m_WaveTextScale", &ArenaGui::m_WaveTextScale)
        .Field("m_WaveStampScale", &ArenaGui::m_WaveStampScale)
        .Field("m_WavePopUpScale", &ArenaGui::m_WavePopUpScale)
        .Field("m_CountdownSound", &ArenaGui::m_CountdownSound)
        .Field("m_WaveStartSound", &ArenaGui::m_WaveStartSound)
        .Field("m_BossStartSound", &ArenaGui::m_BossStartSound)
        .Field("m_WaveEndSound", &ArenaGui::m_WaveEndSound);
}

// Localization and sounds are optional and may leave their members empty. Texts then fall back to
// the bare id or number.
void ArenaGui::Construct(Engine::Ref<PlayerController> playerController,
                         Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                         Engine::Ref<MissionModes> missionModes,
                         Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_PlayerController = std::move(playerController);
    m_Localization = std::move(localization.value);
    m_MissionModes = std::move(missionModes);
    m_SoundsManager = std::move(soundsManager.value);
}

// Needs Construct first, since both the starting reporter and the event come from m_MissionModes.
void ArenaGui::FirstInitialize() {
    SetProgressReporter(ArenaWaveSeconds::FirstReporter(m_MissionModes));
    Subscribe(true);
    for (auto* group : {&m_StartCanvasGroup, &m_WaveCanvasGroup, &m_FinishCanvasGroup, &m_BossCanvasGroup})
        if (*group) (*group)->SetAlpha(0);
    if (m_CountDownText) m_CountDownText->SetAlpha(0);
}

// Writes the kept texts back into the widgets. Before the first announcement the kept strings are
// empty, so the call then clears whatever the widgets hold.
void ArenaGui::Initialize() {
    if (m_StartInText) m_StartInText->SetText(m_StartInTextContent);
    if (m_WaveText) m_WaveText->SetText(m_WaveTextContent);
    if (m_FinishText) m_FinishText->SetText(m_FinishTextContent);
    if (m_BossText) m_BossText->SetText(m_BossTextContent);
}

// Ends every tween list as well as the countdown, since some callbacks capture this component or a
// widget by raw pointer. OnDestroy calls it too; a second run finds empty lists and Subscribe
// returns early.
void ArenaGui::BeforeDestroy() {
    StopTweenList();
    m_CountDown.Stop(nullptr);
    KillAll(m_StartLineTweens);
    KillAll(m_BossTweens);
    Subscribe(false);
}

void ArenaGui::Subscribe(bool subscribe) {
    // The flag keeps the handler from being added twice or removed without having been added.
    // Without mission modes the flag stays as it is, so a later call can still subscribe.
    if (subscribe == m_Subscribed || !m_MissionModes) return;
    m_Subscribed = subscribe;
    if (subscribe)
        m_MissionModes->ProgressReporterChanged.Add(this, &ArenaGui::OnProgressReporterChanged);
    else
        m_MissionModes->ProgressReporterChanged.Remove(this, &ArenaGui::OnProgressReporterChanged);
}

void ArenaGui::SetProgressReporter(const Engine::Ref<Engine::Object>& reporter) {
    // Both are cleared first, so at most one is set afterwards. With a reporter of some other type
    // both stay empty and Update does nothing.
    m_WaveReporter = {};
    m_ArenaBossReporter = {};
    if (auto waves = reporter.As<ArenaProgressReporter>()) {
        m_WaveReporter = waves;
        // Takes the wave already running as shown. Otherwise the first Update would see a change
        // and announce the end of a wave that nobody played.
        m_LastShownWaveNumber = waves->currentWaveNumber();
    } else if (auto boss = reporter.As<ArenaBossProgressReporter>()) {
        m_ArenaBossReporter = boss;
    }
}

void ArenaGui::StopTweenList() {
    // The alphas and the burst are reset by hand because the callbacks that would have hidden them
    // are killed here. The countdown, the start line and the boss tweens are left running.
    KillAll(m_TweenList);
    if (m_WaveCanvasGroup) m_WaveCanvasGroup->SetAlpha(0);
    if (m_FinishCanvasGroup) m_FinishCanvasGroup->SetAlpha(0);
    if (m_ParticleExplode) m_ParticleExplode->SetActive(false);
}

void ArenaGui::Update() {
    if (m_WaveReporter) {
        // The end is checked before the start. If both fall in one frame, the start banner
        // replaces the end banner; in the other order AnimateWaveEnded would wipe out the new
        // wave's name.
        CheckWaveEnd();
        CheckWaveStart();
    }
    if (m_ArenaBossReporter) {
        if (!m_BossInShown) {
            CheckBossIncoming();
            CheckBossStart();
        } else {
            CheckBossWave();
        }
    }
}

void ArenaGui::CheckWaveEnd() {
    const int wave = m_WaveReporter->currentWaveNumber();
    if (wave == m_LastShownWaveNumber) return;
    // The number moves on to the new wave before the banner is made, so the old one is kept for
    // its text. Going from 4 to 5 announces wave 4; a jump from 3 to 5 announces only wave 3.
    const int ended = m_LastShownWaveNumber;
    m_LastShownWaveNumber = wave;
    // A checkpoint is recognised by the wave that follows it. If WAVES_PER_CHECKPOINT were 5,
    // reaching wave 6 (6 % 5 == 1) would mark wave 5. The test for at least 2 keeps wave 1, which
    // has the same remainder, from counting.
    AnimateWaveEnded(ended, wave >= 2 && wave % ArenaProgressReporter::WAVES_PER_CHECKPOINT == 1);
    PlayOnce(m_WaveEndSound);
}

void ArenaGui::CheckWaveStart() {
    const int seconds = ArenaWaveSeconds::Shown(m_WaveReporter->timeToWaveStart());
    // Readings above 3 are ignored and not stored. A run of 5, 4, 3, 2, 1, 0 therefore shows three
    // numbers and then the banner, and the stored 0 keeps the banner from repeating while the
    // reading stays at 0. A jump from 5 straight to 0 shows just the banner.
    if (seconds > kCountDownFrom || seconds == m_LastShownCountDown) return;
    m_LastShownCountDown = seconds;
    const int wave = m_WaveReporter->currentWaveNumber();
    if (seconds > 0) {
        CountDown(seconds, m_Localization
                               ? m_Localization->LocalizeFormat("ID_WaveXIn", {KelvoColors::greenArenaString(), wave})
                               : std::to_string(wave));
        return;
    }
    AnimateText(LocalizeNumber("ID_WaveX", wave));
    PlayOnce(m_WaveStartSound);
}

void ArenaGui::CheckBossIncoming() {
    // Set on the first frame with a boss reporter, so the notice plays once and does not restart
    // each frame.
    if (m_BossIncomingShown) return;
    m_BossIncomingShown = true;
    AnimateBossIncoming();
    PlayOnce(m_WaveEndSound);
}

void ArenaGui::CheckBossStart() {
    const int seconds = ArenaWaveSeconds::Shown(m_ArenaBossReporter->timeToWaveStart());
    if (seconds > kCountDownFrom || seconds == m_LastShownCountDown) return;
    m_LastShownCountDown = seconds;
    if (seconds > 0) {
        CountDown(seconds, Localize("ID_BossIn"));
        return;
    }
    AnimateText(Localize("ID_Boss"));
    PlayOnce(m_BossStartSound);
    // From the next frame on, Update calls CheckBossWave instead. m_LastShownCountDown is 0 at
    // this point, so the next-wave banner has to wait until the timer has left 0 and come back.
    m_BossInShown = true;
}

void ArenaGui::CheckBossWave() {
    const int seconds = ArenaWaveSeconds::Shown(m_ArenaBossReporter->timeToWaveStart());
    if (seconds == m_LastShownCountDown) return;
    // Unlike the countdown before the boss, this one also stores readings above 3. That is how the
    // timer's departure from 0 is noticed: 0, 5, 4 pass silently, 3, 2, 1 show numbers, and the
    // next 0 shows the banner.
    m_LastShownCountDown = seconds;
    if (seconds == 0)
        AnimateText(Localize("ID_NextWave"));
    else if (seconds <= kCountDownFrom)
        AnimateCountDownNumber(seconds);
}

void ArenaGui::CountDown(int seconds, const std::string& startLine) {
    AnimateCountDownNumber(seconds);
    // The start line appears only at exactly 3. A countdown that is first read at 2 shows its
    // numbers without it.
    if (seconds == kCountDownFrom) ShowStartLine(startLine);
    if (seconds == 1) HideStartLine();
}

void ArenaGui::ShowStartLine(const std::string& text) {
    m_StartInTextContent = text;
    if (m_StartInText) m_StartInText->SetText(text);
    if (!m_StartCanvasGroup) return;
    KillAll(m_StartLineTweens);
    m_StartLineTweens.push_back(Engine::UiTweens::Fade(*m_StartCanvasGroup, 1, kStartLineFadeSeconds));
}

void ArenaGui::HideStartLine() {
    if (!m_StartCanvasGroup) return;
    // A fade-in that is still running would work on the same alpha as the fade-out, so it is
    // killed first.
    KillAll(m_StartLineTweens);
    m_StartLineTweens.push_back(
        Engine::UiTweens::Fade(*m_StartCanvasGroup, 0, kStartLineFadeSeconds).SetDelay(kStartLineHoldSeconds));
}

void ArenaGui::AnimateCountDownNumber(int seconds) {
    PlayOnce(m_CountdownSound);
    if (m_CountDownText)
        m_CountDown.Pop(*m_CountDownText, std::to_string(seconds), m_CountDownTextAlpha, m_CountDownTextScale, false);
}

void ArenaGui::HideCountDown() {
    m_CountDown.Stop(m_CountDownText.get());
    KillAll(m_StartLineTweens);
    if (m_StartCanvasGroup) m_StartCanvasGroup->SetAlpha(0);
}

void ArenaGui::AnimateText(const std::string& text) {
    // A wave started early (the ready button) cuts its countdown short: the banner takes the number's place.
    HideCountDown();
    // The last wave end may have left the background yellow for a checkpoint.
    if (m_WaveBackground) m_WaveBackground->SetColor(KelvoColors::greenArena());
    m_WaveTextContent = text;
    if (m_WaveText) m_WaveText->SetText(text);
    if (m_WaveCanvasGroup) m_WaveCanvasGroup->SetAlpha(0);
    // This also drops the finish banner's completion callback, which would otherwise clear the
    // wave text that was just set.
    KillAll(m_TweenList);
    // AnimateWaveEnded grows this whole rectangle from 0.01. If it is cut off early the scale
    // stays small, and the new banner would be drawn at that size.
    if (m_WaveRectTransform) SetScale(m_WaveRectTransform->transform(), 1, 1);
    if (m_WaveCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_WaveCanvasGroup, 1, kBannerFadeSeconds).SetEase(m_WaveAlpha));
    if (m_WaveBackground)
        m_TweenList.push_back(
            Grow(m_WaveBackground->transform(), true, false, kBannerGrowSeconds, m_WaveBackgroundScaleX));
    if (m_WaveText)
        m_TweenList.push_back(Grow(m_WaveText->transform(), true, true, kBannerGrowSeconds, m_WaveTextScale));
}

// Plays two stamps in a row: first the name of the wave that ended, then a line saying that it is
// completed or that a checkpoint was reached.
void ArenaGui::AnimateWaveEnded(int waveEnding, bool isCheckpoint) {
    m_WaveTextContent = LocalizeNumber("ID_WaveX", waveEnding);
    m_FinishTextContent = Localize(isCheckpoint ? "ID_CheckpointReached" : "ID_Completed");
    if (m_WaveText) m_WaveText->SetText(m_WaveTextContent);
    if (m_FinishText) m_FinishText->SetText(m_FinishTextContent);
    if (m_WaveBackground)
        m_WaveBackground->SetColor(isCheckpoint ? KelvoColors::yellowArena() : KelvoColors::greenArena());
    if (m_FinishBackground)
        m_FinishBackground->SetColor(isCheckpoint ? KelvoColors::yellowArenaFinish() : KelvoColors::greenArena());
    // Has to come before the first push below, since it empties m_TweenList. It also sets both
    // alphas to 0, from where the fades start.
    StopTweenList();
    // AnimateText grows the background and the text separately, so an interrupted start banner can
    // leave them partly scaled. Here the parent rectangle does the growing and they must be at
    // full size.
    if (m_WaveBackground) SetScale(m_WaveBackground->transform(), 1, 1);
    if (m_WaveText) SetScale(m_WaveText->transform(), 1, 1);

    if (Engine::CanvasGroup* wave = m_WaveCanvasGroup.get())
        m_TweenList.push_back(
            Engine::UiTweens::Fade(*wave, 1, kLongBannerSeconds).SetEase(m_WaveLongAlpha).OnComplete([wave] {
                // The fade's target is 1, with m_WaveLongAlpha shaping the way there. Setting 0 at
                // the end hides the banner whatever value the curve ends on.
                wave->SetAlpha(0);
            }));
    if (m_WaveRectTransform)
        m_TweenList.push_back(Grow(m_WaveRectTransform->transform(), true, true, kStampSeconds, m_WaveStampScale));
    BurstBetween(kBurstOnSeconds, kBurstOffSeconds, m_TweenList);

    if (m_FinishCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_FinishCanvasGroup, 1, kBannerFadeSeconds)
                                  .SetEase(m_WaveAlpha)
                                  .SetDelay(kStampDelaySeconds)
                                  .OnComplete([this] {
                                      // Runs at 1.55 seconds, when the wave banner's own fade ends
                                      // as well. The kept string is cleared too, so that
                                      // Initialize does not bring the old name back.
                                      m_WaveTextContent.clear();
                                      if (m_WaveText) m_WaveText->SetText(m_WaveTextContent);
                                  }));
    if (m_FinishRectTransform) {
        SetScale(m_FinishRectTransform->transform(), 0.01f, 0.01f);
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_FinishRectTransform->transform(), {1, 1, 1}, kStampSeconds)
                                  .SetEase(m_WavePopUpScale)
                                  .SetDelay(kStampDelaySeconds));
    }
}

void ArenaGui::AnimateBossIncoming() {
    m_BossTextContent = Localize("ID_BossIncoming");
    // With both parts present the text goes through the helper, which gets the icon and the gap as
    // well; without an icon the text is set directly.
    if (m_BossIcon && m_BossText)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_BossIcon, *m_BossText, m_BossTextContent, kIconSpace);
    else if (m_BossText)
        m_BossText->SetText(m_BossTextContent);
    // The burst object is shared with the wave banners, so one that is still showing is switched
    // off before this notice times its own.
    if (m_ParticleExplode) m_ParticleExplode->SetActive(false);
    KillAll(m_BossTweens);
    if (m_BossCanvasGroup) {
        m_BossCanvasGroup->SetAlpha(0);
        m_BossTweens.push_back(
            Engine::UiTweens::Fade(*m_BossCanvasGroup, 1, kLongBannerSeconds).SetEase(m_WaveLongAlpha));
    }
    if (m_BossRectTransform)
        m_BossTweens.push_back(Grow(m_BossRectTransform->transform(), true, true, kStampSeconds, m_WaveStampScale));
    BurstBetween(kBurstOnSeconds, kBurstOffSeconds, m_BossTweens);
}

void ArenaGui::BurstBetween(float on, float off, std::vector<Engine::Tween>& tweens) {
    if (!m_ParticleExplode) return;
    // The callbacks capture the plain pointer and do not keep the object alive, so the list they
    // are put in must be killed before the object goes.
    Engine::GameObject* burst = m_ParticleExplode.get();
    // Real time: a slowed game does not hold the burst on screen.
    tweens.push_back(Engine::Tween::DelayedCall(on, [burst] { burst->SetActive(true); }, this));
    tweens.push_back(Engine::Tween::DelayedCall(off, [burst] { burst->SetActive(false); }, this));
}

// The manager's pointer is null when no sound service was given, and it is passed on to Tick in
// that case as well.
void ArenaGui::PlayOnce(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound) {
    CountdownPop::Tick(m_SoundsManager.get(), sound);
}

// Without localization the id itself is shown, for example ID_Boss.
std::string ArenaGui::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

// Without localization only the number is left: wave 4 reads "4".
std::string ArenaGui::LocalizeNumber(const std::string& id, int number) const {
    return m_Localization ? m_Localization->LocalizeFormat(id, {number}) : std::to_string(number);
}

}  // namespace Kelvo
