/*
 * Shows the reloading mini-game: a line running along a bar, the zones to tap in, a countdown, and
 * the animations for success, failure and instant reload. The mini-game's events call handlers
 * that set flags and start tweens, while Refresh polls progress and time and reads those flags to
 * know which parts an animation owns. Taps travel the other way, through ProcessClick into the
 * mini-game. A success or instant reload keeps the panel open with m_SuccessAnimation until a
 * delayed call closes it. Tweens are grouped in lists by purpose, so one group can be stopped
 * without the rest.
 */
#include "game/mission/hud/reloading/ReloadingMinigameGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/hud/reloading/ReloadingZoneGui.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"

namespace Kelvo {

KELVO_REGISTER(ReloadingMinigameGui);

namespace {
constexpr float kStunnedAlpha = 0.5f;
constexpr float kIconTurnSeconds = 1.4f;

// Rounds to one decimal, so 1.26 becomes "1.3". snprintf cuts text that doesn't fit, so an extreme
// value still stays inside the buffer.
std::string OneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}
}  // namespace

void ReloadingMinigameGui::Describe(Engine::Type<ReloadingMinigameGui>& type) {
    type.Name("Kelvo::ReloadingMinigameGui")
        .Base<Engine::Component>()
        .Interface<IInputIteractable>()
        .Field("m_ObjectCanvasGroup", &ReloadingMinigameGui::m_ObjectCanvasGroup)
        .Field("m_Objects", &ReloadingMinigameGui::m_Objects)
        .Field("m_ReloadingIcon", &ReloadingMinigameGui::m_ReloadingIcon)
        .Field("m_TimeText", &ReloadingMinigameGui::m_TimeText)
        .Field("m_ReloadingText", &ReloadingMinigameGui::m_ReloadingText)
        .Field("m_Background", &ReloadingMinigameGui::m_Background)
        .Field("m_ProgressLine", &ReloadingMinigameGui::m_ProgressLine)
        .Field("m_FastReloadZone", &ReloadingMinigameGui::m_FastReloadZone)
        .Field("m_PerfectReloadZone", &ReloadingMinigameGui::m_PerfectReloadZone)
        .Field("m_PerfectReloadBackground", &ReloadingMinigameGui::m_PerfectReloadBackground)
        .Field("m_PerfectZonePulse", &ReloadingMinigameGui::m_PerfectZonePulse)
        .Field("m_SuccessBackgroundBorder", &ReloadingMinigameGui::m_SuccessBackgroundBorder)
        .Field("m_SuccessBackgroundGlow", &ReloadingMinigameGui::m_SuccessBackgroundGlow)
        .Field("m_SuccessBackground", &ReloadingMinigameGui::m_SuccessBackground)
        .Field("m_FailedBackground", &ReloadingMinigameGui::m_FailedBackground)
        .Field("m_SuccessText", &ReloadingMinigameGui::m_SuccessText)
        .Field("m_ShadowArea", &ReloadingMinigameGui::m_ShadowArea)
        .Field("m_ShadowText", &ReloadingMinigameGui::m_ShadowText)
        .Field("m_Particles", &ReloadingMinigameGui::m_Particles)
        .Field("m_GreenParticles", &ReloadingMinigameGui::m_GreenParticles)
        .Field("m_MinigameSuccessSound", &ReloadingMinigameGui::m_MinigameSuccessSound)
        .Field("m_MinigamePerfectSound", &ReloadingMinigameGui::m_MinigamePerfectSound)
        .Field("m_MinigameFailSound", &ReloadingMinigameGui::m_MinigameFailSound)
        .Field("m_EndDuration", &ReloadingMinigameGui::m_EndDuration)
        .Field("m_FrameDuration", &ReloadingMinigameGui::m_FrameDuration)
        .Field("m_GlowEndFadeCurve", &ReloadingMinigameGui::m_GlowEndFadeCurve)
        .Field("m_GlowEndScaleCurve", &ReloadingMinigameGui::m_GlowEndScaleCurve)
        .Field("m_TutorialPulseAlphaCurve", &ReloadingMinigameGui::m_TutorialPulseAlphaCurve);
}

void ReloadingMinigameGui::Construct(Engine::Ref<PlayerInput> input, Engine::Ref<ReloadingMiniGame> reloadingMiniGame,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                     Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_Input = std::move(input);
    m_ReloadingMiniGame = std::move(reloadingMiniGame);
    // Localization is optional. The places that build a text test it and fall back to plain
    // numbers or English words.
    m_Localization = std::move(localization.value);
    m_SoundsManager = std::move(soundsManager);
}

// Without a background the width is 0, which puts the line and the zone pulse at the centre
// instead of failing.
float ReloadingMinigameGui::BarWidth() const { return m_Background ? m_Background->rectTransform().rect().width : 0; }

Engine::Vector2 ReloadingMinigameGui::Position(const Engine::Ref<Engine::RectTransform>& rect) const {
    return rect ? rect->anchoredPosition() : Engine::Vector2(0);
}

// Runs its body once. The start positions and the zone colour must be read here, before an
// animation has changed them, because later reloads reset the look to these values.
void ReloadingMinigameGui::FirstInitialize() {
    if (m_FirstInitialized) return;
    m_FirstInitialized = true;
    // The scene's own three images become zone 0. PlaceZones copies them when a weapon has more
    // zones.
    m_ReloadingZones.push_back(
        Engine::New<ReloadingZoneGui>(m_FastReloadZone, m_PerfectReloadZone, m_PerfectReloadBackground));
    if (m_ProgressLine) m_ProgressLineImage = m_ProgressLine->GetComponent<Engine::Image>();
    if (m_ReloadingIcon) m_ReloadingIconStartPosition = m_ReloadingIcon->rectTransform().anchoredPosition();
    if (m_ReloadingText) m_ReloadingTextStartPosition = m_ReloadingText->rectTransform().anchoredPosition();
    if (m_TimeText) m_TimeTextStartPosition = m_TimeText->rectTransform().anchoredPosition();
    if (m_PerfectZonePulse) m_PerfectZonePulse->gameObject().SetActive(false);
    if (m_FastReloadZone) m_DefaultZoneColor = m_FastReloadZone->color();
    // This flag records that the handlers were added, and BeforeDestroy removes them only when it
    // is set. An event added to this list needs its counterpart there.
    if (m_ConnectedEvents || !m_ReloadingMiniGame) return;
    auto& game = *m_ReloadingMiniGame;
    game.StartReloading.Add(this, &ReloadingMinigameGui::OnStartReloading);
    game.ContinueReloading.Add(this, &ReloadingMinigameGui::OnContinueReloading);
    game.SuccessZoneSpeedUp.Add(this, &ReloadingMinigameGui::OnZoneSuccess);
    game.SuccessZoneStartHold.Add(this, &ReloadingMinigameGui::OnSuccessZoneStartHold);
    game.SuccessSpeedUpReloading.Add(this, &ReloadingMinigameGui::OnSuccessSpeedUpReloading);
    game.FailedToSpeedUpReloading.Add(this, &ReloadingMinigameGui::OnFailedToSpeedUpReloading);
    game.InstantReload.Add(this, &ReloadingMinigameGui::OnInstantReload);
    game.EndReloading.Add(this, &ReloadingMinigameGui::OnEndReloading);
    m_ConnectedEvents = true;
}

// May be called again: the subscriptions and start positions are handled once, while the panel is
// hidden, the particles are stopped and the last texts are written back.
void ReloadingMinigameGui::Initialize() {
    FirstInitialize();
    SetGui(false);
    ParticlesEffectEnd();
    if (m_TimeText) m_TimeText->SetText(m_TimeTextContent);
    if (m_SuccessText) m_SuccessText->SetText(m_SuccessTextContent);
}

// The mini-game's events hold this object, and the tweens hold its images through pointers and
// references, so both have to let go before it is destroyed.
void ReloadingMinigameGui::BeforeDestroy() {
    if (m_ConnectedEvents && m_ReloadingMiniGame) {
        auto& game = *m_ReloadingMiniGame;
        game.StartReloading.Remove(this, &ReloadingMinigameGui::OnStartReloading);
        game.ContinueReloading.Remove(this, &ReloadingMinigameGui::OnContinueReloading);
        game.SuccessZoneSpeedUp.Remove(this, &ReloadingMinigameGui::OnZoneSuccess);
        game.SuccessZoneStartHold.Remove(this, &ReloadingMinigameGui::OnSuccessZoneStartHold);
        game.SuccessSpeedUpReloading.Remove(this, &ReloadingMinigameGui::OnSuccessSpeedUpReloading);
        game.FailedToSpeedUpReloading.Remove(this, &ReloadingMinigameGui::OnFailedToSpeedUpReloading);
        game.InstantReload.Remove(this, &ReloadingMinigameGui::OnInstantReload);
        game.EndReloading.Remove(this, &ReloadingMinigameGui::OnEndReloading);
    }
    m_ConnectedEvents = false;
    for (auto* list : {&m_TweenList, &m_ShadowTweenList, &m_HighlightTweenList}) KillList(*list);
    for (auto* tween : {&m_StunTween, &m_Tween, &m_IconRotate, &m_ParticlesEndTween}) tween->Kill();
    for (const auto& zone : m_ReloadingZones) zone->StopAnimations();
}

void ReloadingMinigameGui::OnEnable() {
    // The end of a touch may have gone unnoticed while the object was off, so no earlier tap is
    // carried over.
    m_InTap = false;
    m_TapThisFrame = false;
    // The node is kept as proof of registration, so enabling twice doesn't register twice;
    // OnDisable gives it back and clears it.
    if (m_Input && !m_TouchNode) m_TouchNode = m_Input->Register(Engine::Ref<IInputIteractable>(this));
}

void ReloadingMinigameGui::OnDisable() {
    if (m_Input && m_TouchNode) m_Input->UnRegister(m_TouchNode);
    m_TouchNode = nullptr;
    m_IconRotate.Kill();
}

void ReloadingMinigameGui::SetGui(bool show) {
    // OnInstantReload and SetStunned read this flag to learn whether the panel is on screen.
    m_Active = show;
    for (const auto& object : m_Objects)
        if (object) object->SetActive(show);
}

// Returns true only for a new touch that the mini-game accepts. If touch 3 is accepted, its later
// phases are passed on but answered with false, and touch 4 is refused until touch 3 is over.
bool ReloadingMinigameGui::ProcessClick(Engine::TouchPhase phase, Engine::Vector2 /*position*/, int touchId,
                                        bool /*isForce*/) {
    // Once a zone has failed, m_HideZones blocks taps until the next reload starts.
    if (m_Stunned || m_SuccessAnimation || m_HideZones || m_IgnoreInput || !m_ReloadingMiniGame) return false;
    if (m_InTap) {
        if (touchId != m_TapId) return false;
        m_TapThisFrame = true;
        if (phase == Engine::TouchPhase::Canceled) {
            m_InTap = false;
            return false;
        }
        // The release is passed on as well, before the tap is forgotten; a cancelled touch ends
        // the tap without reaching the mini-game.
        m_ReloadingMiniGame->ProcessClick(false, false);
        if (phase == Engine::TouchPhase::Ended) m_InTap = false;
        return false;
    }
    // Before the first reload the mini-game has nothing to offer a tap to.
    if (phase != Engine::TouchPhase::Began || !m_ReloadingMiniGame->provider()) return false;
    if (!m_ReloadingMiniGame->ProcessClick(true, false)) return false;
    m_TapId = touchId;
    m_InTap = true;
    m_TapThisFrame = true;
    return true;
}

// Has to run after a frame's touches have gone through ProcessClick. A tap whose touch wasn't seen
// since the last call is dropped, since otherwise a lost release would keep refusing other
// touches.
void ReloadingMinigameGui::AllClickProcessed() {
    if (m_InTap && !m_TapThisFrame) m_InTap = false;
    m_TapThisFrame = false;
}

// Turns a fraction of the bar into an offset from its centre: on a bar 400 wide, 0 gives -200,
// 0.25 gives -100 and 1 gives 200.
void ReloadingMinigameGui::SetLineX(float fraction) {
    if (m_ProgressLine)
        m_ProgressLine->SetAnchoredPosition({(fraction - 0.5f) * BarWidth(), m_ProgressLine->anchoredPosition().y});
}

void ReloadingMinigameGui::Refresh() {
    if (!m_ReloadingMiniGame) return;
    float p = m_ReloadingMiniGame->progress();
    const bool inZone = m_ReloadingMiniGame->InReloadZone();
    // During an instant reload a tween moves the line, so it must not be placed from the progress
    // here. That case falls to the other branch, which does nothing while m_SuccessAnimation is
    // set.
    if (m_ProgressLine && m_ProgressLine->gameObject().activeSelf() && !m_InstantReloadAnimation) {
        p = std::clamp(p, 0.0f, 1.0f);
        SetLineX(p);
        if (!m_SuccessAnimation && !m_FailedAnimation) {
            if (m_SuccessBackgroundGlow)
                m_SuccessBackgroundGlow->SetColor(inZone ? KelvoColors::azureGlow() : KelvoColors::transparent());
            if (m_SuccessBackgroundBorder)
                m_SuccessBackgroundBorder->SetColor(inZone ? KelvoColors::white() : KelvoColors::transparent());
            // The hint starts on the way into a zone and vanishes on the way out. Without the
            // comparison ShadowAreaIn would begin again on every refresh inside the zone.
            if (inZone != m_InReloadZone) {
                m_InReloadZone = inZone;
                if (inZone) {
                    ShadowAreaIn();
                } else {
                    if (m_ShadowArea) m_ShadowArea->SetAlpha(0);
                    if (m_ShadowText) m_ShadowText->SetAlpha(0);
                }
            }
        }
        // After a success the line runs on to the end of the bar and is switched off there. The
        // next refresh then leaves it off, because the success still holds.
        if (p >= 1 && m_SuccessAnimation) m_ProgressLine->gameObject().SetActive(false);
    } else if (!m_SuccessAnimation) {
        if (m_ProgressLine) m_ProgressLine->gameObject().SetActive(true);
        if (m_SuccessText) m_SuccessText->gameObject().SetActive(false);
    }
    const float seconds = m_ReloadingMiniGame->remainingSeconds();
    // The text is rebuilt only when the whole number of tenths changes: 1.26 and 1.21 seconds both
    // give 12, so the second causes no new formatting.
    const int tenths = static_cast<int>(seconds * 10);
    if (tenths != m_Seconds) {
        m_Seconds = tenths;
        m_TimeTextContent = m_Localization ? m_Localization->LocalizeFormat("ID_XSecondsShort", {OneDecimal(seconds)})
                                           : OneDecimal(seconds) + "s";
        if (m_TimeText) m_TimeText->SetText(m_TimeTextContent);
    }
}

void ReloadingMinigameGui::KillList(std::vector<Engine::Tween>& tweens) {
    for (auto& tween : tweens) tween.Kill();
    tweens.clear();
}

// The two functions hold the rect by reference, so it must outlive the tween. Killing the list the
// tween was put in is what ends it early.
void ReloadingMinigameGui::Move(std::vector<Engine::Tween>& list, Engine::RectTransform& rect, Engine::Vector2 to,
                                float duration, float delay) {
    list.push_back(Engine::Tween::To<Engine::Vector2>(
                       this, [&rect] { return rect.anchoredPosition(); },
                       [&rect](Engine::Vector2 v) { rect.SetAnchoredPosition(v); }, to, duration)
                       .SetDelay(delay));
}

void ReloadingMinigameGui::Fade(std::vector<Engine::Tween>& list, Engine::Graphic& graphic, float alpha, float duration,
                                float delay) {
    list.push_back(Engine::UiTweens::Fade(graphic, alpha, duration).SetDelay(delay));
}

// Plays the hint in units of m_FrameDuration. The area drops from 40 to -25 in 3 frames and
// settles at 0 between frames 6 and 9. The text appears from frame 6, dips to -40 by frame 8 and
// is back at 0 by frame 21.
void ReloadingMinigameGui::ShadowAreaIn() {
    KillList(m_ShadowTweenList);
    if (!m_ShadowArea || !m_ShadowText) return;
    const float f = m_FrameDuration;
    Engine::RectTransform& area = m_ShadowArea->rectTransform();
    Engine::RectTransform& text = m_ShadowText->rectTransform();
    area.SetAnchoredPosition({0, 40});
    text.SetAnchoredPosition({0, 0});
    m_ShadowArea->SetAlpha(0);
    Move(m_ShadowTweenList, area, {0, -25}, 3 * f, 0);
    Move(m_ShadowTweenList, area, {0, 0}, 3 * f, 6 * f);
    Fade(m_ShadowTweenList, *m_ShadowArea, 1, 6 * f, 0);
    Move(m_ShadowTweenList, text, {0, -40}, 2 * f, 6 * f);
    Fade(m_ShadowTweenList, *m_ShadowText, 1, 2 * f, 6 * f);
    Move(m_ShadowTweenList, text, {0, 0}, 13 * f, 8 * f);
}

// Takes the hint away, shows the ammo bonus after a successful reload, and returns how long the
// caller should leave the panel open for it. The bonus text starts at frame 7 and is gone 25
// frames later, at frame 32, which fits into the 35 returned.
float ReloadingMinigameGui::ShadowAreaEnd(bool successfulReload, bool perfectReload) {
    KillList(m_ShadowTweenList);
    const float f = m_FrameDuration;
    // Without the hint's images the same durations are returned, so the panel closes at the same
    // time.
    if (!m_ShadowArea || !m_ShadowText) return successfulReload ? 35 * f : 8 * f;
    Engine::RectTransform& text = m_ShadowText->rectTransform();
    Fade(m_ShadowTweenList, *m_ShadowArea, 0, 7 * f, 8 * f);
    Move(m_ShadowTweenList, text, {0, -40}, 4 * f, 3 * f);
    Fade(m_ShadowTweenList, *m_ShadowText, 0, 4 * f, 3 * f);
    if (!successfulReload) return 8 * f;
    const int32_t bonus = m_SuccessBonus;
    // The old text has faded out by frame 7, so the new words and colour are set only then. The
    // bonus was copied into the call, so a later change of m_SuccessBonus doesn't reach it.
    m_ShadowTweenList.push_back(Engine::Tween::DelayedCall(
        7 * f,
        [this, perfectReload, bonus, f] {
            if (!m_ShadowText) return;
            m_ShadowText->SetColor(perfectReload ? KelvoColors::green() : KelvoColors::azureGlow());
            m_ShadowText->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_ReloadSuccessExtraAmmoX", {bonus})
                                                 : "+" + std::to_string(bonus));
            Engine::RectTransform& moved = m_ShadowText->rectTransform();
            moved.SetAnchoredPosition({0, 40});
            m_ShadowText->SetAlpha(0);
            Move(m_ShadowTweenList, moved, {0, -65}, 3 * f, 0);
            Fade(m_ShadowTweenList, *m_ShadowText, 1, 3 * f, 0);
            Move(m_ShadowTweenList, moved, {0, 0}, 6 * f, 3 * f);
            Move(m_ShadowTweenList, moved, {0, -65}, 4 * f, 21 * f);
            Fade(m_ShadowTweenList, *m_ShadowText, 0, 4 * f, 21 * f);
        },
        this, true));
    return 35 * f;
}

void ReloadingMinigameGui::PlaceZones() {
    const auto* zones = m_ReloadingMiniGame ? m_ReloadingMiniGame->reloadingZones() : nullptr;
    // Draws no more zones than the list holds and the mini-game allows: three zones with an amount
    // of 2 give two, and a negative amount counts as none.
    const size_t amount =
        zones ? std::min(zones->size(), static_cast<size_t>(std::max(0, m_ReloadingMiniGame->fastReloadZonesAmount)))
              : 0;
    const float width = BarWidth();
    for (size_t i = 0; i < amount; ++i) {
        const ReloadingZone& zone = (*zones)[i];
        // A zone that starts past the end of the bar is never reached and not drawn.
        if (zone.minLimit > 1) continue;
        // Zone images are made when first needed and kept for later reloads. The loop at the end
        // hides those that the present weapon doesn't use.
        if (i >= m_ReloadingZones.size()) {
            auto copy = [](const Engine::Ref<Engine::Image>& image) -> Engine::Ref<Engine::Image> {
                if (!image) return {};
                auto made = Engine::Instantiate(image->gameObject(), image->transform().parent());
                return made->GetComponent<Engine::Image>();
            };
            m_ReloadingZones.push_back(Engine::New<ReloadingZoneGui>(copy(m_FastReloadZone), copy(m_PerfectReloadZone),
                                                                     copy(m_PerfectReloadBackground)));
            // The line and the result word stay drawn above the zones.
            if (m_ProgressLine) m_ProgressLine->transform().SetAsLastSibling();
            if (m_SuccessText) m_SuccessText->transform().SetAsLastSibling();
        }
        // The images still carry the last reload's animation and perhaps its green or blue, so the
        // animation is stopped and the default colour passed in before the zone is shown.
        m_ReloadingZones[i]->StopAnimations();
        m_ReloadingZones[i]->UpdatePositions(zone, width, m_DefaultZoneColor);
        m_ReloadingZones[i]->SetActive(true);
    }
    for (size_t i = amount; i < m_ReloadingZones.size(); ++i) m_ReloadingZones[i]->SetActive(false);
}

// Brings the panel back to its starting look from whatever state the last reload left, then places
// the zones. OnInstantReload uses it for the same reset.
void ReloadingMinigameGui::OnStartReloading() {
    // OnEndReloading returns early while this flag is set, so it has to be cleared before the call
    // below.
    m_SuccessAnimation = false;
    m_InstantReloadAnimation = false;
    // Pretends a sound was played, so that the clean-up in OnEndReloading doesn't sound a failure
    // at the start of a reload.
    m_SoundPlayed = true;
    OnEndReloading();
    // Fades and moves left from the last reload would overwrite the values set below.
    KillList(m_TweenList);
    SetLineX(0);
    SetGui(true);
    for (Engine::Graphic* graphic :
         std::initializer_list<Engine::Graphic*>{m_ProgressLineImage.get(), m_Background.get(), m_ReloadingIcon.get(),
                                                 m_ReloadingText.get(), m_TimeText.get()})
        if (graphic) graphic->SetAlpha(1);
    if (m_ReloadingIcon) m_ReloadingIcon->rectTransform().SetAnchoredPosition(m_ReloadingIconStartPosition);
    if (m_ReloadingText) m_ReloadingText->rectTransform().SetAnchoredPosition(m_ReloadingTextStartPosition);
    if (m_TimeText) m_TimeText->rectTransform().SetAnchoredPosition(m_TimeTextStartPosition);
    for (const auto& image : {m_FailedBackground, m_SuccessBackgroundBorder, m_SuccessBackgroundGlow})
        if (image) image->SetColor(KelvoColors::transparent());
    for (const auto& image : {m_SuccessBackgroundBorder, m_SuccessBackgroundGlow})
        if (image) image->transform().SetLocalScale({1, 1, 1});
    if (m_ShadowArea) m_ShadowArea->SetAlpha(0);
    if (m_ShadowText) m_ShadowText->SetAlpha(0);
    if (m_SuccessText) m_SuccessText->gameObject().SetActive(false);
    if (m_SuccessBackground) m_SuccessBackground->gameObject().SetActive(false);
    if (m_ProgressLine) m_ProgressLine->gameObject().SetActive(true);
    PlaceZones();
    // From here on, a reload that ends without a success or failure event plays the failure sound.
    m_SoundPlayed = false;
    m_HideZones = false;
    m_IconRotate.Kill();
    if (m_ReloadingIcon) {
        // The icon turns a full circle in 1.4 seconds. Linear easing and an end angle equal to the
        // start let the endless loop restart without a visible jump.
        Engine::Transform* icon = &m_ReloadingIcon->transform();
        m_IconRotate = Engine::Tween::To<float>(
                           this, [] { return 0.0f; },
                           [icon](float angle) { icon->SetLocalRotation(Engine::Quaternions::Euler(0, 0, angle)); },
                           -360.0f, kIconTurnSeconds)
                           .SetEase(Engine::Ease::Linear)
                           .SetLoops(-1, Engine::LoopType::Restart);
    }
}

// The index counts the mini-game's zones in the order PlaceZones drew them. One outside the list
// is ignored.
void ReloadingMinigameGui::OnZoneSuccess(int index) {
    if (index >= 0 && static_cast<size_t>(index) < m_ReloadingZones.size())
        m_ReloadingZones[static_cast<size_t>(index)]->SetZoneColor(KelvoColors::green());
}

void ReloadingMinigameGui::OnSuccessZoneStartHold(int index) {
    if (index >= 0 && static_cast<size_t>(index) < m_ReloadingZones.size())
        m_ReloadingZones[static_cast<size_t>(index)]->SetZoneColor(KelvoColors::blue());
}

void ReloadingMinigameGui::PlaySound(const Engine::Ref<Tarnwick::Core::SoundEntry>& sound) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound);
}

// Plays the success animation, with m_EndDuration as the unit for most of its times. The flag set
// here makes OnEndReloading leave the panel open, and the delayed call at the end closes it
// through OnCompleteSuccess.
void ReloadingMinigameGui::OnSuccessSpeedUpReloading(bool perfect) {
    const float e = m_EndDuration;
    PlaySound(perfect ? m_MinigamePerfectSound : m_MinigameSuccessSound);
    m_SoundPlayed = true;
    m_SuccessAnimation = true;
    KillList(m_TweenList);
    // The mini-game forgets its weapon when the reload ends, so the bonus is read now.
    const auto setup = m_ReloadingMiniGame ? m_ReloadingMiniGame->weaponSetup() : Engine::Ref<WeaponFireSetup>();
    // Must be stored before ShadowAreaEnd below, which copies it for the bonus text.
    m_SuccessBonus = setup ? (perfect ? setup->perfectReloadAmmoBonus : setup->successReloadAmmoBonus) : 0;
    for (const auto& zone : m_ReloadingZones) zone->SetZoneSuccessAnimation(perfect, e);
    const float hint = ShadowAreaEnd(true, perfect);
    if (m_SuccessText) {
        m_SuccessText->gameObject().SetActive(true);
        m_SuccessText->SetAlpha(0);
        Engine::Transform& word = m_SuccessText->transform();
        // The word swells from a tenth to its peak by 0.2 of the duration, settles to normal size
        // by 0.85 and shrinks away by the end.
        word.SetLocalScale({0.1f, 0.1f, 1});
        Fade(m_TweenList, *m_SuccessText, 1, 0.2f * e, 0);
        const float peak = perfect ? 2.8f : 2.0f;
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(word, {peak, peak, 1}, 0.2f * e));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(word, {1, 1, 1}, 0.65f * e).SetDelay(0.2f * e));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(word, {0.01f, 0.01f, 1}, 0.15f * e).SetDelay(0.85f * e));
    }
    const float remaining = m_ReloadingMiniGame ? m_ReloadingMiniGame->remainingSeconds() : 0;
    const float r = std::clamp(remaining, 0.0f, 1.2f * e);
    // The fade starts at 0.5 * e and is meant to end with the reload, but lasts at least 0.25 * e.
    // With e at 1, 1 second remaining gives a fade of 0.5, 0.4 remaining gives 0.25, and 3
    // remaining is cut to 1.2 and gives 0.7.
    const float fade = 0.75f * e > r ? 0.25f * e : r - 0.5f * e;
    if (m_Background) Fade(m_TweenList, *m_Background, 0, fade, 0.5f * e);
    if (m_ProgressLineImage) Fade(m_TweenList, *m_ProgressLineImage, 0, fade + 0.05f * e, 0.5f * e);
    if (m_SuccessBackgroundBorder) m_SuccessBackgroundBorder->SetColor(KelvoColors::white());
    for (const auto& image : {m_SuccessBackgroundBorder, m_SuccessBackgroundGlow}) {
        if (!image) continue;
        m_TweenList.push_back(
            Engine::UiTweens::ScaleTo(image->transform(), {2, 2, 1}, 0.3f * e).SetEase(m_GlowEndScaleCurve));
        m_TweenList.push_back(Engine::UiTweens::Fade(*image, 0, 0.3f * e).SetEase(m_GlowEndFadeCurve));
    }
    for (Engine::Graphic* graphic :
         std::initializer_list<Engine::Graphic*>{m_ReloadingIcon.get(), m_ReloadingText.get(), m_TimeText.get()})
        if (graphic) Fade(m_TweenList, *graphic, 0, 0.17f, 0.08f * e);
    if (m_ReloadingIcon)
        Move(m_TweenList, m_ReloadingIcon->rectTransform(), m_ReloadingIconStartPosition + Engine::Vector2(0, 15), 0.2f,
             0.05f * e);
    if (m_ReloadingText)
        Move(m_TweenList, m_ReloadingText->rectTransform(), m_ReloadingTextStartPosition + Engine::Vector2(0, 15),
             0.17f, 0.08f * e);
    if (m_TimeText)
        Move(m_TweenList, m_TimeText->rectTransform(), m_TimeTextStartPosition + Engine::Vector2(0, 15), 0.17f,
             0.08f * e);
    const auto* zones = m_ReloadingMiniGame ? m_ReloadingMiniGame->reloadingZones() : nullptr;
    if (zones && !zones->empty() && m_SuccessBackground) {
        // The sweep starts as wide as the span from the earliest start to the earliest end. Zones
        // from 0.5 to 0.7 and from 0.8 to 0.9 on a bar 400 wide give 400 * 0.2 = 80.
        float minMin = 1, minMax = 1;
        for (const auto& zone : *zones) {
            minMin = std::min(minMin, zone.minLimit);
            minMax = std::min(minMax, zone.maxLimit);
        }
        const float width = BarWidth();
        Engine::RectTransform& sweep = m_SuccessBackground->rectTransform();
        sweep.SetSizeDelta({width * (minMax - minMin), sweep.sizeDelta().y});
        m_SuccessBackground->gameObject().SetActive(true);
        m_SuccessBackground->SetAlpha(0);
        const float height = sweep.sizeDelta().y;
        // The sweep widens to the bar and then on to 925 for a perfect reload or 800 for a good
        // one. It fades in during the first quarter of the duration and is gone at three quarters.
        m_TweenList.push_back(Engine::UiTweens::SizeTo(sweep, {width, height}, 0.1f * e));
        m_TweenList.push_back(
            Engine::UiTweens::SizeTo(sweep, {perfect ? 925.0f : 800.0f, height}, 0.51f * e).SetDelay(0.06f * e));
        Fade(m_TweenList, *m_SuccessBackground, 1, 0.25f * e, 0);
        Fade(m_TweenList, *m_SuccessBackground, 0, 0.5f * e, 0.25f * e);
    }
    const Engine::Color tint = perfect ? KelvoColors::green() : KelvoColors::azureGlow();
    if (m_SuccessBackgroundGlow) m_SuccessBackgroundGlow->SetColor(tint);
    // SetColor replaces the alpha too, so the tint is given an alpha of 0 for the fade-in to start
    // from.
    if (m_SuccessBackground) m_SuccessBackground->SetColor(tint.WithAlpha(0));
    m_SuccessTextContent =
        m_Localization ? m_Localization->Localize(perfect ? "ID_Perfect" : "ID_Good") : (perfect ? "PERFECT" : "GOOD");
    if (m_SuccessText) m_SuccessText->SetText(m_SuccessTextContent);
    if (perfect) {
        // An earlier perfect reload may still have its end call pending, which would switch the
        // new particles off too soon, so it is cancelled first.
        ParticlesEffectEnd();
        for (const auto& particles : {m_Particles, m_GreenParticles})
            if (particles) particles->SetActive(true);
        m_ParticlesEndTween = Engine::Tween::DelayedCall(e + 2, [this] { ParticlesEffectEnd(); }, this, true);
    }
    // The panel stays until the reload, the animation and the hint are all over. With 0.4 seconds
    // remaining, an end duration of 1 and a hint of 0.6, it closes after 1 second.
    m_TweenList.push_back(
        Engine::Tween::DelayedCall(std::max({remaining, e, hint}), [this] { OnCompleteSuccess(); }, this, true));
}

void ReloadingMinigameGui::OnCompleteSuccess() {
    // The flag has to fall first, or OnEndReloading would return before it hides the panel.
    m_SuccessAnimation = false;
    OnEndReloading();
}

// Runs the line from where it stands to the end of the bar and then closes the panel. It does
// nothing when the panel is hidden or a success is already playing.
void ReloadingMinigameGui::OnInstantReload(bool perfect) {
    if (!m_Active || m_SuccessAnimation) return;
    // Read before OnStartReloading, which puts the line back at the start of the bar.
    const float x0 = m_ProgressLine ? m_ProgressLine->anchoredPosition().x : 0;
    OnStartReloading();
    // OnStartReloading has just cleared these three flags. Set again, they keep the failure sound
    // silent, hold the panel open and stop Refresh from moving the line.
    m_SoundPlayed = true;
    m_SuccessAnimation = true;
    m_InstantReloadAnimation = true;
    KillList(m_TweenList);
    for (const auto& zone : m_ReloadingZones) zone->SetActive(false);
    const float hint = ShadowAreaEnd(false, perfect);
    const float f = m_FrameDuration;
    const float width = BarWidth();
    if (m_ProgressLine) {
        m_ProgressLine->SetAnchoredPosition({x0, m_ProgressLine->anchoredPosition().y});
        // The share of the bar still ahead scales the times. On a bar 400 wide with the line at
        // -100, it is 0.75: the line takes 18 frames, its fade starts at frame 9 and the
        // background's at frame 10.25. A width of 0 gives 0 instead of a division by zero.
        const float ahead = width > 0 ? 0.5f - x0 / width : 0;
        Engine::RectTransform& line = *m_ProgressLine;
        Move(m_TweenList, line, {0.5f * width, line.anchoredPosition().y}, ahead * 24 * f, 0);
        if (m_Background) Fade(m_TweenList, *m_Background, 0, 6 * f, (7 * ahead + 5) * f);
        if (m_ProgressLineImage) Fade(m_TweenList, *m_ProgressLineImage, 0, 8 * f, 12 * ahead * f);
    }
    for (Engine::Graphic* graphic :
         std::initializer_list<Engine::Graphic*>{m_ReloadingIcon.get(), m_ReloadingText.get(), m_TimeText.get()})
        if (graphic) Fade(m_TweenList, *graphic, 0, 6 * f, 3 * f);
    if (m_ReloadingIcon)
        Move(m_TweenList, m_ReloadingIcon->rectTransform(), m_ReloadingIconStartPosition + Engine::Vector2(0, 15),
             8 * f, 3 * f);
    if (m_ReloadingText)
        Move(m_TweenList, m_ReloadingText->rectTransform(), m_ReloadingTextStartPosition + Engine::Vector2(0, 15),
             6 * f, 4 * f);
    if (m_TimeText)
        Move(m_TweenList, m_TimeText->rectTransform(), m_TimeTextStartPosition + Engine::Vector2(0, 15), 6 * f, 3 * f);
    // A line that starts at the very left needs 24 frames, so the panel is held at least that
    // long. This also covers the hint area's fade, which ends at frame 15.
    m_TweenList.push_back(
        Engine::Tween::DelayedCall(std::max(hint, 24 * f), [this] { OnCompleteSuccess(); }, this, true));
}

void ReloadingMinigameGui::HideZones() {
    for (const auto& zone : m_ReloadingZones) zone->SetActive(false);
}

// A negative index means that no particular zone failed: the zones stay and the background
// flashes. Otherwise the given zone and those after it play their failure and are then hidden.
void ReloadingMinigameGui::OnFailedToSpeedUpReloading(int zoneIndex, bool /*pressed*/) {
    m_FailedAnimation = true;
    PlaySound(m_MinigameFailSound);
    m_SoundPlayed = true;
    if (zoneIndex < 0) {
        // An earlier failure may still be waiting for its zones' animation to end; this one hides
        // them at once.
        if (m_HideZones) HideZones();
        if (m_FailedBackground) {
            m_FailedBackground->SetColor(KelvoColors::transparent());
            m_Tween.Kill();
            Engine::Image* background = m_FailedBackground.get();
            // Six passes of 0.15 seconds back and forth make three flashes in 0.9 seconds and end
            // transparent again.
            m_Tween = Engine::Tween::To<Engine::Color>(
                          this, [background] { return background->color(); },
                          [background](Engine::Color c) { background->SetColor(c); }, Engine::Color(1, 1, 1, 1), 0.15f)
                          .SetLoops(6, Engine::LoopType::Yoyo);
        }
    } else {
        m_HideZones = true;
        Engine::Tween failed;
        for (size_t i = static_cast<size_t>(zoneIndex); i < m_ReloadingZones.size(); ++i) {
            auto tween = m_ReloadingZones[i]->SetZoneFailedAnimation();
            // The zones animate together, so the first one's tween alone tells when to hide them
            // all.
            if (i == static_cast<size_t>(zoneIndex)) failed = tween;
        }
        // With no running tween, as when the index lies past the last zone, the callback would
        // never come, so the zones are hidden at once.
        if (failed.IsActive())
            failed.OnComplete([this] { HideZones(); });
        else
            HideZones();
    }
    // Refresh leaves the glow, border and hint alone while m_FailedAnimation is set, so they stay
    // hidden until the reload ends or a new one starts.
    for (const auto& image : {m_ShadowArea, m_SuccessBackgroundGlow, m_SuccessBackgroundBorder})
        if (image) image->SetColor(KelvoColors::transparent());
    if (m_ShadowText) m_ShadowText->SetColor(KelvoColors::transparent());
}

// Serves the mini-game's end event, the reset at the start of a reload and the close after a
// success, so it has to bear being called several times.
void ReloadingMinigameGui::OnEndReloading() {
    m_FailedAnimation = false;
    // A reload that ended with no result sound so far counts as failed. Setting the flag keeps a
    // second call silent.
    if (!m_SoundPlayed) PlaySound(m_MinigameFailSound);
    m_SoundPlayed = true;
    // A success is still on screen; OnCompleteSuccess calls this again once it is over.
    if (m_SuccessAnimation) return;
    if (m_SuccessText) m_SuccessText->gameObject().SetActive(false);
    m_Tween.Kill();
    m_Tween = {};
    for (const auto& zone : m_ReloadingZones) zone->StopAnimations();
    SetGui(false);
}

void ReloadingMinigameGui::SetStunned(bool stunned, float duration) {
    m_Stunned = stunned;
    // A hidden panel takes the new look at once, because a fade would not be seen.
    SetLook(stunned, m_Active ? duration : 0);
}

void ReloadingMinigameGui::SetLook(bool stunned, float duration) {
    // An unfinished fade is completed first, so the new one starts from a settled alpha and the
    // two don't work against each other.
    StopStunTween();
    if (!m_ObjectCanvasGroup) return;
    const float alpha = stunned ? kStunnedAlpha : 1.0f;
    if (duration <= 0)
        m_ObjectCanvasGroup->SetAlpha(alpha);
    else
        m_StunTween = Engine::UiTweens::Fade(*m_ObjectCanvasGroup, alpha, duration);
}

void ReloadingMinigameGui::StopStunTween() {
    if (m_StunTween.IsActive()) m_StunTween.Complete();
    m_StunTween = {};
}

// Makes the perfect part of the first zone pulse until StopAnimateReloadZone is called. Killing
// the old tweens first lets it be called again without stacking loops.
void ReloadingMinigameGui::StartAnimateReloadZone() {
    KillList(m_HighlightTweenList);
    const auto* zones = m_ReloadingMiniGame ? m_ReloadingMiniGame->reloadingZones() : nullptr;
    if (!m_PerfectZonePulse || !zones || zones->empty()) return;
    const float a = zones->front().perfectMinLimit, b = zones->front().perfectMaxLimit;
    const float width = BarWidth();
    m_PerfectZonePulse->gameObject().SetActive(true);
    Engine::RectTransform& pulse = m_PerfectZonePulse->rectTransform();
    // The pulse is 30 units wider than the perfect part and centred on it. For limits 0.5 and 0.7
    // on a bar 400 wide, it is 80 + 30 = 110 wide and stands at 400 * (0.6 - 0.5) = 40.
    pulse.SetSizeDelta({width * (b - a) + 30, pulse.sizeDelta().y});
    pulse.SetAnchoredPosition({width * (a + (b - a) / 2 - 0.5f), pulse.anchoredPosition().y});
    m_PerfectZonePulse->SetAlpha(0);
    // Both images get the same curve, length and loop, so the pulse and the zone beneath it
    // brighten in step.
    for (const auto& image : {m_PerfectZonePulse, m_PerfectReloadZone}) {
        if (!image) continue;
        image->SetAlpha(0);
        m_HighlightTweenList.push_back(Engine::UiTweens::Fade(*image, 1, 1)
                                           .SetEase(m_TutorialPulseAlphaCurve)
                                           .SetLoops(-1, Engine::LoopType::Restart));
    }
}

void ReloadingMinigameGui::StopAnimateReloadZone() {
    if (m_PerfectZonePulse) m_PerfectZonePulse->gameObject().SetActive(false);
    KillList(m_HighlightTweenList);
}

void ReloadingMinigameGui::ParticlesEffectEnd() {
    // This also runs ahead of the timer, so a pending end call is cancelled and can't switch off
    // particles started later.
    m_ParticlesEndTween.Kill();
    for (const auto& particles : {m_Particles, m_GreenParticles})
        if (particles) particles->SetActive(false);
}

}  // namespace Kelvo
