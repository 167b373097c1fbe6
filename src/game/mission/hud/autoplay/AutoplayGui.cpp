/*
 * Turns taps into requests to the AutoPlay object and redraws from the events it raises, so a tap
 * never moves the switch directly. Initialize places the widgets without animation and subscribes,
 * and BeforeHide finishes the tweens and unsubscribes, with m_ConnectedEvents keeping the two in
 * step. State changes go through SetAutoPlay and takeovers through OnTakeOver, and both end in
 * SetAlpha, which owns the three fades. The VIP warning runs apart from these: a refused step
 * fades it in and sets a deadline, which Update watches to fade it out.
 */
#include "game/mission/hud/autoplay/AutoplayGui.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/model/data/core/VipData.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/IPlayerVsPlayerMission.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AutoplayGui);

namespace {
constexpr float kSwitchSeconds = 0.3f;
constexpr float kKnobOn = 30, kKnobOff = -30;
constexpr float kHolderOn = -10, kHolderOff = 68;
constexpr float kHolderRestingOn = 0, kHolderRestingOff = 75;
constexpr float kWarningSeconds = 2;
}  // namespace

void AutoplayGui::Describe(Engine::Type<AutoplayGui>& type) {
    type.Name("Kelvo::AutoplayGui")
        .Base<Engine::Component>()
        .Field("m_AutoplayCanvasGroup", &AutoplayGui::m_AutoplayCanvasGroup)
        .Field("m_AutoPlayButton", &AutoplayGui::m_AutoPlayButton)
        .Field("m_SwitchImage", &AutoplayGui::m_SwitchImage)
        .Field("m_OffText", &AutoplayGui::m_OffText)
        .Field("m_SpeedCanvasGroup", &AutoplayGui::m_SpeedCanvasGroup)
        .Field("m_SpeedButton", &AutoplayGui::m_SpeedButton)
        .Field("m_SpeedRectTransform", &AutoplayGui::m_SpeedRectTransform)
        .Field("m_SpeedIndicators", &AutoplayGui::m_SpeedIndicators)
        .Field("m_SpeedText", &AutoplayGui::m_SpeedText)
        .Field("m_ErrorCanvasGroup", &AutoplayGui::m_ErrorCanvasGroup)
        .Field("m_LowVipWarning", &AutoplayGui::m_LowVipWarning);
}

void AutoplayGui::Construct(Engine::Ref<SettingsManager> settingsManager, Engine::Ref<AutoPlay> autoPlay,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                            Engine::Optional<Engine::Ref<VipManager>> vipManager,
                            Engine::Optional<Engine::Ref<MissionManager>> missionManager) {
    m_SettingsManager = std::move(settingsManager);
    m_AutoPlay = std::move(autoPlay);
    m_Localization = std::move(localization.value);
    m_VipManager = std::move(vipManager.value);
    m_MissionManager = std::move(missionManager.value);
}

void AutoplayGui::FirstInitialize() {
    // The warning starts out invisible and only a refused speed step fades it in.
    if (m_ErrorCanvasGroup) m_ErrorCanvasGroup->SetAlpha(0);
}

// With no mission selected the cast gets a null pointer and yields null, so the answer is false,
// as it is without a mission manager.
bool AutoplayGui::IsVersusMission() const {
    return m_MissionManager &&
           dynamic_cast<const IPlayerVsPlayerMission*>(m_MissionManager->selectedMission().get()) != nullptr;
}

void AutoplayGui::Initialize() {
    if (!m_AutoPlay) return;
    const bool versus = IsVersusMission();
    // The ranked setting counts only together with a versus mission, so a flag left on in the
    // settings does not hide the widget elsewhere.
    const bool ranked =
        versus && m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->isRankedMatch();
    const bool locked = m_AutoPlay->isLocked();
    // Any one of three things keeps the widget off: auto-play is locked, HideAutoplay asked for
    // it, or the match is ranked.
    gameObject().SetActive(!locked && !m_IsHidden && !ranked);
    if (!locked) {
        // A show places the knob and the holder where they rest, a little apart from where the switch's slide ends.
        const bool on = m_AutoPlay->isEnabled();
        if (m_SwitchImage)
            m_SwitchImage->SetAnchoredPosition({on ? kKnobOn : kKnobOff, m_SwitchImage->anchoredPosition().y});
        if (m_SpeedRectTransform)
            m_SpeedRectTransform->SetAnchoredPosition(
                {m_SpeedRectTransform->anchoredPosition().x, on ? kHolderRestingOn : kHolderRestingOff});
    }
    // Versus missions keep the auto-play switch but lose the speed controls, so the speed and
    // warning texts are filled in only for other missions.
    if (m_SpeedCanvasGroup) m_SpeedCanvasGroup->gameObject().SetActive(!versus);
    if (!versus) {
        SetSpeedText(m_AutoPlay->currentTimeScale());
        if (m_LowVipWarning) m_LowVipWarning->SetText(m_LowVipWarningContent);
    }
    // The placing above is redone on each call, but a second call without BeforeHide between must
    // not subscribe again, or one tap would be handled twice.
    if (m_ConnectedEvents) return;
    if (m_AutoPlayButton) m_AutoPlayButton->Clicked.Add(this, &AutoplayGui::OnSwitchClicked);
    if (m_SpeedButton) m_SpeedButton->Clicked.Add(this, &AutoplayGui::OnSpeedClicked);
    // A lambda gives no member pointer to remove it by later, which is why BeforeHide clears the
    // AutoPlay events with RemoveAll(this).
    m_AutoPlay->AutoPlayStateChange.Add(this, [this](bool on) { SetAutoPlay(on, true); });
    m_AutoPlay->FailedToIncrementTimeScaleMultiplier.Add(this, &AutoplayGui::OnFailedToIncrement);
    m_AutoPlay->TimeScaleUpdated.Add(this, &AutoplayGui::SetSpeedText);
    m_AutoPlay->PlayerAssumedTempControl.Add(this, &AutoplayGui::OnTakeOver);
    m_ConnectedEvents = true;
}

// Completing brings the knob, the holder and the fades to their end values, so a hide never
// freezes them midway. The warning fade is not in the list because BeforeHide kills it instead.
void AutoplayGui::FinishTweens() {
    for (auto* tween : {&m_AutoPlayTween, &m_SpeedTween, &m_AutoPlayCanvasTween, &m_SpeedCanvasTween, &m_OffTextTween})
        if (tween->IsActive()) tween->Complete();
}

void AutoplayGui::BeforeHide() {
    FinishTweens();
    m_WarningTween.Kill();
    if (!m_ConnectedEvents) return;
    if (m_AutoPlayButton) m_AutoPlayButton->Clicked.Remove(this, &AutoplayGui::OnSwitchClicked);
    if (m_SpeedButton) m_SpeedButton->Clicked.Remove(this, &AutoplayGui::OnSpeedClicked);
    if (m_AutoPlay) {
        m_AutoPlay->AutoPlayStateChange.RemoveAll(this);
        m_AutoPlay->FailedToIncrementTimeScaleMultiplier.RemoveAll(this);
        m_AutoPlay->TimeScaleUpdated.RemoveAll(this);
        m_AutoPlay->PlayerAssumedTempControl.RemoveAll(this);
    }
    m_ConnectedEvents = false;
}

void AutoplayGui::HideAutoplay(bool hide) {
    // Read before the object is switched, so that hide=false cannot turn on an object that is off:
    // false && true leaves it off. The stored flag is also respected by the next Initialize.
    const bool wasOn = gameObject().activeSelf();
    m_IsHidden = hide;
    gameObject().SetActive(wasOn && !hide);
    // The HUD turns the section, which is this widget's object, back on before it shows the widget again.
    if (!hide && m_AutoPlay && !m_AutoPlay->isLocked()) SetAutoPlay(m_AutoPlay->isEnabled(), false);
}

void AutoplayGui::OnSwitchClicked() {
    if (m_AutoPlay) m_AutoPlay->SwitchAutoplay();
}

void AutoplayGui::OnSpeedClicked() {
    if (m_AutoPlay) m_AutoPlay->IncrementTimeScale();
}

void AutoplayGui::SetAutoPlay(bool isOn, bool animate) {
    // OnTakeOver may have disabled the speed button; a change of auto-play state makes it usable
    // again, and the SetAlpha(1) at the end lifts the dimming in the same way.
    if (m_SpeedButton) m_SpeedButton->SetEnabled(true);
    // A quick second switch can arrive within the 0.3 second slide. The old slide is finished
    // first, so that two tweens do not pull the same widget towards different places.
    if (m_AutoPlayTween.IsActive()) m_AutoPlayTween.Complete();
    if (m_SpeedTween.IsActive()) m_SpeedTween.Complete();
    const float knob = isOn ? kKnobOn : kKnobOff;
    const float holder = isOn ? kHolderOn : kHolderOff;
    if (m_SwitchImage) {
        if (animate)
            m_AutoPlayTween = Engine::UiTweens::AnchoredX(*m_SwitchImage, knob, kSwitchSeconds);
        else
            m_SwitchImage->SetAnchoredPosition({knob, m_SwitchImage->anchoredPosition().y});
    }
    if (m_SpeedRectTransform) {
        if (animate)
            m_SpeedTween = Engine::UiTweens::AnchoredY(*m_SpeedRectTransform, holder, kSwitchSeconds);
        else
            m_SpeedRectTransform->SetAnchoredPosition({m_SpeedRectTransform->anchoredPosition().x, holder});
    }
    SetAlpha(1);
}

void AutoplayGui::SetSpeedText(float newSpeed) {
    // Speeds below 1 are logged and shown as 1. There is no upper limit here: a speed above the
    // number of indicators simply lights all of them.
    if (newSpeed < 1) {
        Engine::Log::Error("Trying to set the speed to {0}! Can be set to 1-3 only!", newSpeed);
        newSpeed = 1;
    }
    // Indicator i lights when the speed is above i, so speed 1 lights only the first, and speed 2
    // lights indicators 0 and 1 but not 2.
    for (size_t i = 0; i < m_SpeedIndicators.size(); ++i)
        if (m_SpeedIndicators[i]) m_SpeedIndicators[i]->SetActive(newSpeed > static_cast<float>(i));
    // The string is kept in the member as well as on the label, so speedText() answers even when
    // no label is assigned.
    m_SpeedTextContent = "\xC3\x97" + NumberFormatting::Format(VipData::GetSpeedForGui(newSpeed));
    if (m_SpeedText) m_SpeedText->SetText(m_SpeedTextContent);
}

void AutoplayGui::OnFailedToIncrement(float requestedSpeed, int requiredVipLevel) {
    const std::string speed = NumberFormatting::Format(VipData::GetSpeedForGui(requestedSpeed));
    const std::string level = NumberFormatting::Format(requiredVipLevel);
    // Without a localization module the warning falls back to the bare text id, and the speed and
    // level are then not shown.
    m_LowVipWarningContent = m_Localization ? m_Localization->LocalizeFormat("ID_SpeedLockedNeedVipX", {speed, level})
                                            : std::string("ID_SpeedLockedNeedVipX");
    if (m_LowVipWarning) m_LowVipWarning->SetText(m_LowVipWarningContent);
    // An earlier warning may be fading out at this moment, and its tween would work against the
    // new fade to 1.
    m_WarningTween.Kill();
    if (m_ErrorCanvasGroup) m_WarningTween = Engine::UiTweens::Fade(*m_ErrorCanvasGroup, 1, 0.3f);
    // Each refusal moves the deadline: one at scene time 10 sets 12, and another at 11 moves it to
    // 13, so the warning stays up for the later one.
    m_TimeToHideWarning = static_cast<float>(Engine::Time::sceneTime()) + kWarningSeconds;
}

void AutoplayGui::Update() {
    if (m_TimeToHideWarning >= static_cast<float>(Engine::Time::sceneTime())) return;
    // Puts the deadline back out of reach, so the fade-out starts once per warning and not again
    // in every following frame.
    m_TimeToHideWarning = 3.4028235e38f;
    m_WarningTween.Kill();
    if (m_ErrorCanvasGroup) m_WarningTween = Engine::UiTweens::Fade(*m_ErrorCanvasGroup, 0, 0.3f);
}

void AutoplayGui::OnTakeOver(bool state) {
    // Only the speed button is blocked during a takeover; the auto-play switch itself is left
    // enabled.
    if (m_SpeedButton) m_SpeedButton->SetEnabled(!state);
    SetAlpha(state ? 0.5f : 1.0f);
}

void AutoplayGui::SetAlpha(float alpha) {
    // All three fades may still run from the previous call, so they are completed before their
    // handles are overwritten below.
    for (auto* tween : {&m_AutoPlayCanvasTween, &m_SpeedCanvasTween, &m_OffTextTween})
        if (tween->IsActive()) tween->Complete();
    if (m_AutoplayCanvasGroup) m_AutoPlayCanvasTween = Engine::UiTweens::Fade(*m_AutoplayCanvasGroup, alpha, 0.25f);
    if (m_SpeedCanvasGroup) m_SpeedCanvasTween = Engine::UiTweens::Fade(*m_SpeedCanvasGroup, alpha, 0.25f);
    if (!m_OffText) return;
    // The off label shows while auto-play is off, and goes dim with the rest while the player has taken over.
    const bool on = m_AutoPlay && m_AutoPlay->isEnabled();
    if (alpha >= 1)
        m_OffTextTween = Engine::UiTweens::Fade(*m_OffText, 1, 0.25f).SetDelay(0.1f);
    else if (on)
        m_OffTextTween = Engine::UiTweens::Fade(*m_OffText, 0, 0.15f);
    else
        m_OffTextTween = Engine::UiTweens::Fade(*m_OffText, 1, 0.25f);
}

}  // namespace Kelvo
