#include "game/mission/hud/autoplay/AutoplayGui.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/player/input/ButtonInGame.h"

namespace Kelvo {

KELVO_REGISTER(AutoplayGui);

namespace {
constexpr float kSwitchSeconds = 0.3f;
constexpr float kKnobOn = 30, kKnobOff = -30;
constexpr float kHolderOn = -10, kHolderOff = 68;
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

void AutoplayGui::Construct(Engine::Ref<AutoPlay> autoPlay,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_AutoPlay = std::move(autoPlay);
    m_Localization = std::move(localization.value);
}

int AutoplayGui::SpeedForGui(float speed) { return speed <= 1 ? 1 : speed <= 1.5f ? 2 : 3; }

void AutoplayGui::FirstInitialize() {
    if (m_ErrorCanvasGroup) m_ErrorCanvasGroup->SetAlpha(0);
}

void AutoplayGui::Initialize() {
    if (!m_AutoPlay) return;
    // TODO(versus): a ranked match has no switch, and a versus match no speed button.
    const bool locked = m_AutoPlay->isLocked();
    gameObject().SetActive(!locked && !m_IsHidden);
    if (locked) return;
    SetAutoPlay(m_AutoPlay->isEnabled(), false);
    if (m_SwitchImage)
        m_SwitchImage->SetAnchoredPosition({m_AutoPlay->isEnabled() ? kKnobOn : kKnobOff, m_SwitchImage->anchoredPosition().y});
    SetSpeedText(m_AutoPlay->currentTimeScale());
    if (m_LowVipWarning) m_LowVipWarning->SetText(m_LowVipWarningContent);
    if (m_ConnectedEvents) return;
    if (m_AutoPlayButton) m_AutoPlayButton->Clicked.Add(this, &AutoplayGui::OnSwitchClicked);
    if (m_SpeedButton) m_SpeedButton->Clicked.Add(this, &AutoplayGui::OnSpeedClicked);
    m_AutoPlay->AutoPlayStateChange.Add(this, [this](bool on) { SetAutoPlay(on, true); });
    m_AutoPlay->FailedToIncrementTimeScaleMultiplier.Add(this, &AutoplayGui::OnFailedToIncrement);
    m_AutoPlay->TimeScaleUpdated.Add(this, &AutoplayGui::SetSpeedText);
    m_AutoPlay->PlayerAssumedTempControl.Add(this, &AutoplayGui::OnTakeOver);
    m_ConnectedEvents = true;
}

void AutoplayGui::FinishTweens() {
    for (auto* tween : {&m_AutoPlayTween, &m_SpeedTween, &m_AutoPlayCanvasTween, &m_SpeedCanvasTween})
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
    const bool wasOn = gameObject().activeSelf();
    m_IsHidden = hide;
    gameObject().SetActive(wasOn && !hide);
    if (!hide && m_AutoPlay && !m_AutoPlay->isLocked()) {
        gameObject().SetActive(true);
        SetAutoPlay(m_AutoPlay->isEnabled(), false);
    }
}

void AutoplayGui::OnSwitchClicked() {
    if (m_AutoPlay) m_AutoPlay->SwitchAutoplay();
}

void AutoplayGui::OnSpeedClicked() {
    if (m_AutoPlay) m_AutoPlay->IncrementTimeScale();
}

void AutoplayGui::SetAutoPlay(bool isOn, bool animate) {
    if (m_SpeedButton) m_SpeedButton->SetEnabled(true);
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
    if (m_OffText) m_OffText->gameObject().SetActive(!isOn);
    SetAlpha(1);
}

void AutoplayGui::SetSpeedText(float speed) {
    if (speed < 1) {
        Engine::Log::Error("Trying to set the speed to {0}! Can be set to 1-3 only!", speed);
        speed = 1;
    }
    for (size_t i = 0; i < m_SpeedIndicators.size(); ++i)
        if (m_SpeedIndicators[i]) m_SpeedIndicators[i]->SetActive(speed > static_cast<float>(i));
    m_SpeedTextContent = "\xC3\x97" + std::to_string(SpeedForGui(speed));
    if (m_SpeedText) m_SpeedText->SetText(m_SpeedTextContent);
}

void AutoplayGui::OnFailedToIncrement(float requestedSpeed, int requiredVipLevel) {
    m_LowVipWarningContent =
        m_Localization ? m_Localization->LocalizeFormat("ID_SpeedLockedNeedVipX",
                                                        {SpeedForGui(requestedSpeed), requiredVipLevel})
                       : "VIP " + std::to_string(requiredVipLevel);
    if (m_LowVipWarning) m_LowVipWarning->SetText(m_LowVipWarningContent);
    m_WarningTween.Kill();
    if (m_ErrorCanvasGroup) m_WarningTween = Engine::UiTweens::Fade(*m_ErrorCanvasGroup, 1, 0.3f);
    m_TimeToHideWarning = static_cast<float>(Engine::Time::time()) + kWarningSeconds;
}

void AutoplayGui::Update() {
    if (m_TimeToHideWarning >= static_cast<float>(Engine::Time::time())) return;
    m_TimeToHideWarning = 3.4028235e38f;
    m_WarningTween.Kill();
    if (m_ErrorCanvasGroup) m_WarningTween = Engine::UiTweens::Fade(*m_ErrorCanvasGroup, 0, 0.3f);
}

void AutoplayGui::OnTakeOver(bool state) {
    if (m_SpeedButton) m_SpeedButton->SetEnabled(!state);
    SetAlpha(state ? 0.5f : 1.0f);
}

void AutoplayGui::SetAlpha(float alpha) {
    if (m_AutoPlayCanvasTween.IsActive()) m_AutoPlayCanvasTween.Complete();
    if (m_SpeedCanvasTween.IsActive()) m_SpeedCanvasTween.Complete();
    if (m_AutoplayCanvasGroup) m_AutoPlayCanvasTween = Engine::UiTweens::Fade(*m_AutoplayCanvasGroup, alpha, 0.25f);
    if (m_SpeedCanvasGroup) m_SpeedCanvasTween = Engine::UiTweens::Fade(*m_SpeedCanvasGroup, alpha, 0.25f);
}

}  // namespace Kelvo
