#include "game/mission/hud/screens/PauseSettingRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/mission/hud/screens/PauseSettingButtonRecordGui.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(PauseSettingRecordGui);

namespace {
constexpr float kSwitchKnobX = 100;
constexpr float kSwitchTitleRightOffset = -450;
constexpr float kTitleWidth = 330;
}  // namespace

void PauseSettingRecordGui::Describe(Engine::Type<PauseSettingRecordGui>& type) {
    type.Name("Kelvo::PauseSettingRecordGui")
        .Base<Engine::Component>()
        .Field("m_SettingPart", &PauseSettingRecordGui::m_SettingPart)
        .Field("m_Title", &PauseSettingRecordGui::m_Title)
        .Field("m_SliderInGame", &PauseSettingRecordGui::m_SliderInGame)
        .Field("m_Slider", &PauseSettingRecordGui::m_Slider)
        .Field("m_SliderHandle", &PauseSettingRecordGui::m_SliderHandle)
        .Field("m_OnOffPart", &PauseSettingRecordGui::m_OnOffPart)
        .Field("m_OnOffButton", &PauseSettingRecordGui::m_OnOffButton)
        .Field("m_OnText", &PauseSettingRecordGui::m_OnText)
        .Field("m_OffText", &PauseSettingRecordGui::m_OffText)
        .Field("m_OnOffSlideImage", &PauseSettingRecordGui::m_OnOffSlideImage)
        .Field("knobOnSprite", &PauseSettingRecordGui::m_KnobOnSprite)
        .Field("knobOffSprite", &PauseSettingRecordGui::m_KnobOffSprite)
        .Field("m_LockImage", &PauseSettingRecordGui::m_LockImage)
        .Field("m_VipLabelObject", &PauseSettingRecordGui::m_VipLabelObject)
        .Field("m_VipLevelText", &PauseSettingRecordGui::m_VipLevelText)
        .Field("m_ValuesPart", &PauseSettingRecordGui::m_ValuesPart)
        .Field("m_HeaderText", &PauseSettingRecordGui::m_HeaderText)
        .Field("m_Duration", &PauseSettingRecordGui::m_Duration)
        .Field("m_ValueButtonTemplate", &PauseSettingRecordGui::m_ValueButtonTemplate);
}

std::string PauseSettingRecordGui::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

void PauseSettingRecordGui::Initialize(const Engine::Ref<SettingValueData>& data) {
    if (!data) return;
    const std::string title = Localize(data->localizationIdForTitle());
    if (m_Title) m_Title->SetText(title);
    SetLook(*data);
    if (m_VipLabelObject) m_VipLabelObject->SetActive(data->isLocked());
    if (data->isLocked() && m_VipLevelText)
        m_VipLevelText->SetText(
            m_Localization
                ? m_Localization->LocalizeFormat(
                      "ID_VipX", {Tarnwick::Core::NumberFormatting::Format(data->requiredRequiredVipLevel())})
                : "");

    if (auto value = data.As<SettingValueDataFloat>()) {
        m_SettingValueDataFloat = value;
        if (m_Slider) m_Slider->SetValue(value->GetFloatValue ? value->GetFloatValue() : 0, false);
        if (m_SliderInGame && !m_ConnectedSlider)
            m_SliderInGame->ValueChanged.Add(this, &PauseSettingRecordGui::OnSliderValueChanged);
        m_ConnectedSlider = true;
    }
    if (auto value = data.As<SettingValueDataBool>()) {
        m_SettingValueDataBool = value;
        if (m_LockImage) m_LockImage->gameObject().SetActive(value->isLocked());
        if (m_OnOffButton) m_OnOffButton->SetEnabled(!value->isLocked());
        m_OnOffState = value->GetBoolValue && value->GetBoolValue();
        if (m_OnText) m_OnText->SetText(Localize(value->onButtonId));
        if (m_OffText) m_OffText->SetText(Localize(value->offButtonId));
        if (!m_ConnectedOnOff && m_OnOffButton)
            m_OnOffButton->Clicked.Add(this, &PauseSettingRecordGui::OnOnOffClicked);
        m_ConnectedOnOff = true;
        InitializeOnOffButton(false);
    }
    if (auto value = data.As<SettingValueDataInt>()) RentValueButtons(value);
    if (data.As<SettingValueDataHeader>() && m_HeaderText) m_HeaderText->SetText(title);
}

void PauseSettingRecordGui::RentValueButtons(const Engine::Ref<SettingValueDataInt>& data) {
    if (!m_Pool || !m_ValuesPart) return;
    if (m_ValueButtonTemplate && !m_Pool->PoolContainsObject(*m_ValueButtonTemplate))
        m_Pool->AddPrefabToPool(m_ValueButtonTemplate, "");
    const bool interactable = !data->isLocked();
    for (size_t i = 0; i < data->valueIds.size(); ++i) {
        auto button = m_Pool->Rent<PauseSettingButtonRecordGui>();
        if (!button) break;
        button->transform().SetParent(&m_ValuesPart->transform(), false);
        button->transform().SetLocalScale({1, 1, 1});
        if (auto rect = Engine::RectTransform::Of(button->gameObject())) rect->SetAnchoredPosition({0, 0});
        button->gameObject().SetActive(true);
        button->Initialize(static_cast<int32_t>(i), data, m_Duration, Engine::Ref<PauseSettingRecordGui>(this),
                           interactable);
        m_ValueButtons.push_back(button);
    }
}

void PauseSettingRecordGui::AnimateButtons() {
    if (!m_ValuesPart || !m_ValuesPart->activeSelf()) return;
    for (const auto& button : m_ValueButtons)
        if (button && button->gameObject().activeSelf()) button->Highlight(true);
}

void PauseSettingRecordGui::ReturnValueButtons() {
    for (const auto& button : m_ValueButtons) {
        if (!button) continue;
        button->BeforeHide();
        if (m_Pool) m_Pool->Return(Engine::Ref<Engine::Component>(button));
    }
    m_ValueButtons.clear();
}

void PauseSettingRecordGui::SetLook(const SettingValueData& data) {
    const bool header = dynamic_cast<const SettingValueDataHeader*>(&data) != nullptr;
    const bool slider = dynamic_cast<const SettingValueDataFloat*>(&data) != nullptr;
    const bool onOff = dynamic_cast<const SettingValueDataBool*>(&data) != nullptr;
    const bool values = dynamic_cast<const SettingValueDataInt*>(&data) != nullptr;
    if (m_SettingPart) m_SettingPart->SetActive(!header);
    if (m_Slider) m_Slider->gameObject().SetActive(slider);
    if (m_OnOffPart) m_OnOffPart->SetActive(onOff);
    if (m_ValuesPart) m_ValuesPart->SetActive(values);
    if (m_HeaderText) m_HeaderText->gameObject().SetActive(header);
    auto title = m_Title ? Engine::RectTransform::Of(m_Title->gameObject()) : Engine::Ref<Engine::RectTransform>();
    if (!title) return;
    if (onOff) {
        title->SetAnchorMax({1, title->anchorMax().y});
        title->SetOffsetMax({kSwitchTitleRightOffset, title->offsetMax().y});
    } else {
        title->SetAnchorMax({0, title->anchorMax().y});
        title->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kTitleWidth);
    }
}

void PauseSettingRecordGui::OnSliderValueChanged() {
    if (!m_SliderInGame || !m_SettingValueDataFloat) return;
    const float value = m_SliderInGame->value();
    if (m_Slider) m_Slider->SetValue(value, false);
    if (m_SliderHandle)
        m_SliderHandle->SetColor(m_SettingValueDataFloat->showZeroOffLook && value <= 0
                                     ? KelvoColors::graySliderHandler()
                                     : KelvoColors::white());
    if (m_SettingValueDataFloat->SetFloatValue) m_SettingValueDataFloat->SetFloatValue(value);
}

void PauseSettingRecordGui::OnOnOffClicked() {
    if (!m_SettingValueDataBool || m_SettingValueDataBool->isLocked()) return;
    m_OnOffState = !m_OnOffState;
    if (m_SettingValueDataBool->SetBoolValue) m_SettingValueDataBool->SetBoolValue(m_OnOffState);
    InitializeOnOffButton(true);
}

void PauseSettingRecordGui::InitializeOnOffButton(bool animate) {
    StopSwitchAnimation();
    if (!m_OnOffSlideImage || !m_OnText) return;
    const float knobAlpha = m_OnOffState ? 1.0f : 0.5f;
    const float textAlpha = m_OnOffState ? 1.0f : 0.0f;
    const float x = m_OnOffState ? kSwitchKnobX : -kSwitchKnobX;
    m_OnOffSlideImage->SetSprite(m_OnOffState ? m_KnobOnSprite : m_KnobOffSprite);
    auto knob = Engine::RectTransform::Of(m_OnOffSlideImage->gameObject());
    if (!animate) {
        m_OnOffSlideImage->SetAlpha(knobAlpha);
        m_OnText->SetAlpha(textAlpha);
        if (knob) knob->SetAnchoredPosition({x, knob->anchoredPosition().y});
        return;
    }
    m_OnOffFadeTween = Engine::UiTweens::Fade(*m_OnOffSlideImage, knobAlpha, m_Duration).SetUpdate(true);
    m_OnTextTween = Engine::UiTweens::Fade(*m_OnText, textAlpha, m_Duration).SetUpdate(true);
    if (knob) m_OnOffPositionTween = Engine::UiTweens::AnchoredX(*knob, x, m_Duration).SetUpdate(true);
}

void PauseSettingRecordGui::StopSwitchAnimation() {
    m_OnOffPositionTween.Kill();
    m_OnTextTween.Kill();
    m_OnOffFadeTween.Kill();
}

void PauseSettingRecordGui::BeforeHide() {
    if (m_ConnectedSlider && m_SliderInGame)
        m_SliderInGame->ValueChanged.Remove(this, &PauseSettingRecordGui::OnSliderValueChanged);
    m_ConnectedSlider = false;
    m_SettingValueDataFloat = {};
    if (m_ConnectedOnOff && m_OnOffButton) m_OnOffButton->Clicked.Remove(this, &PauseSettingRecordGui::OnOnOffClicked);
    m_ConnectedOnOff = false;
    m_SettingValueDataBool = {};
    StopSwitchAnimation();
    ReturnValueButtons();
}

}  // namespace Kelvo
