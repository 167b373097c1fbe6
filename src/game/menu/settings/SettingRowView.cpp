/*
 * Drives a settings row whose look depends on the kind of its data: a slider, a switch, a choice
 * of value buttons or a heading. Initialize shows the parts for that kind and binds the control to
 * the data, and the player's input goes back through the data's setter functions. Subclasses
 * supply the controls through virtual calls, while this class remembers whether the slider and the
 * switch are connected. As row views are reused, BeforeHide must run before one is given back, or
 * its listeners, tweens and value buttons would follow it to the next setting.
 */
#include "game/menu/settings/SettingRowView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/settings/SettingButtonView.h"
#include "game/menu/settings/SettingValueData.h"

namespace Kelvo {

namespace {
// The knob rests this far to either side of its anchor: x is 100 for on and -100 for off.
constexpr float kSwitchKnobX = 100;
constexpr float kSwitchTitleRightOffset = -450;
constexpr float kTitleWidth = 330;
constexpr float kDimmed = 0.5f;
}  // namespace

void SettingRowView::Describe(Engine::Type<SettingRowView>& type) {
    type.Name("Kelvo::SettingRowView")
        .Base<Engine::Component>()
        .Field("m_SettingPart", &SettingRowView::m_SettingPart)
        .Field("m_Title", &SettingRowView::m_Title)
        .Field("m_SliderHandle", &SettingRowView::m_SliderHandle)
        .Field("m_OnOffPart", &SettingRowView::m_OnOffPart)
        .Field("m_OnText", &SettingRowView::m_OnText)
        .Field("m_OffText", &SettingRowView::m_OffText)
        .Field("m_OnOffSlideImage", &SettingRowView::m_OnOffSlideImage)
        .Field("knobOnSprite", &SettingRowView::m_KnobOnSprite)
        .Field("knobOffSprite", &SettingRowView::m_KnobOffSprite)
        .Field("m_LockImage", &SettingRowView::m_LockImage)
        .Field("m_VipLabelObject", &SettingRowView::m_VipLabelObject)
        .Field("m_VipLevelText", &SettingRowView::m_VipLevelText)
        .Field("m_ValuesPart", &SettingRowView::m_ValuesPart)
        .Field("m_HeaderText", &SettingRowView::m_HeaderText)
        .Field("m_Duration", &SettingRowView::m_Duration);
}

std::string SettingRowView::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

void SettingRowView::Initialize(const Engine::Ref<SettingValueData>& data) {
    if (!data) return;
    const std::string title = Localize(data->localizationIdForTitle());
    if (m_Title) m_Title->SetText(title);
    SetLook(*data);
    ShowVipLabel(*data);
    if (auto value = data.As<SettingValueDataFloat>()) InitializeSlider(value, data->isLocked());
    if (auto value = data.As<SettingValueDataBool>()) InitializeSwitch(value);
    if (auto value = data.As<SettingValueDataInt>()) RentValueButtons(value);
    if (data.As<SettingValueDataHeader>() && m_HeaderText) m_HeaderText->SetText(title);
}

void SettingRowView::ShowVipLabel(const SettingValueData& data) {
    // Set at each binding, not only for locked data, as a reused row may still show the label of
    // its last setting.
    if (m_VipLabelObject) m_VipLabelObject->SetActive(data.isLocked());
    if (data.isLocked() && m_VipLevelText)
        m_VipLevelText->SetText(
            m_Localization ? m_Localization->LocalizeFormat(
                                 "ID_VipX", {Tarnwick::Core::NumberFormatting::Format(data.requiredRequiredVipLevel())})
                           : "");
}

void SettingRowView::InitializeSlider(const Engine::Ref<SettingValueDataFloat>& data, bool locked) {
    m_SettingValueDataFloat = data;
    // At the first binding the value is set before the listener is connected, so filling in the
    // slider isn't taken for a change by the player.
    SetSlider(data->GetFloatValue ? data->GetFloatValue() : 0, !locked);
    // The flag keeps a row that is initialized again without BeforeHide from hearing each change
    // twice.
    if (!m_ConnectedSlider) ConnectSlider();
    m_ConnectedSlider = true;
}

void SettingRowView::InitializeSwitch(const Engine::Ref<SettingValueDataBool>& data) {
    m_SettingValueDataBool = data;
    if (m_LockImage) m_LockImage->gameObject().SetActive(data->isLocked());
    SetSwitchInteractable(!data->isLocked());
    // The row keeps its own copy of the state, which each click flips. A missing getter counts as
    // off.
    m_OnOffState = data->GetBoolValue && data->GetBoolValue();
    if (m_OnText) m_OnText->SetText(Localize(data->onButtonId));
    if (m_OffText) m_OffText->SetText(Localize(data->offButtonId));
    if (!m_ConnectedOnOff) ConnectSwitch();
    m_ConnectedOnOff = true;
    // At binding the knob jumps to its place; sliding would start from wherever the view's last
    // setting left it.
    InitializeOnOffButton(false);
}

void SettingRowView::RentValueButtons(const Engine::Ref<SettingValueDataInt>& data) {
    if (!m_ValuesPart) return;
    // Shown again, the row keeps the buttons it holds and rents only what a longer list needs.
    for (size_t i = m_ValueButtons.size(); i < data->valueIds.size(); ++i) {
        auto button = RentValueButton(*m_ValuesPart);
        // If no button can be had, the row makes do with those it holds, and the values beyond
        // them get none.
        if (!button) break;
        button->transform().SetLocalScale({1, 1, 1});
        if (auto rect = Engine::RectTransform::Of(button->gameObject())) rect->SetAnchoredPosition({0, 0});
        m_ValueButtons.push_back(button);
    }
    const bool interactable = !data->isLocked();
    for (size_t i = 0; i < m_ValueButtons.size(); ++i) {
        const auto& button = m_ValueButtons[i];
        // A shorter list leaves buttons over: with 5 held and 3 values, the buttons 3 and 4 are
        // switched off but kept for a longer list later.
        const bool used = i < data->valueIds.size();
        button->gameObject().SetActive(used);
        if (used)
            button->Initialize(static_cast<int32_t>(i), data, m_Duration, Engine::Ref<SettingRowView>(this),
                               interactable);
    }
}

void SettingRowView::AnimateButtons() {
    if (!m_ValuesPart || !m_ValuesPart->activeSelf()) return;
    // Each visible button is refreshed, not just the tapped one, because the value chosen before
    // has to fade out while the new one fades in.
    for (const auto& button : m_ValueButtons)
        if (button && button->gameObject().activeSelf()) button->Highlight(true);
}

void SettingRowView::ReturnValueButtons() {
    // The list is moved out first, so m_ValueButtons is already empty during the loop and a second
    // call finds nothing to return. Each button is disconnected by its BeforeHide before the pool
    // gets it.
    for (const auto& button : std::exchange(m_ValueButtons, {})) {
        if (!button) continue;
        button->BeforeHide();
        ReturnValueButton(button);
    }
}

void SettingRowView::SetLook(const SettingValueData& data) {
    const bool header = dynamic_cast<const SettingValueDataHeader*>(&data) != nullptr;
    const bool onOff = dynamic_cast<const SettingValueDataBool*>(&data) != nullptr;
    // Each part is set for each binding, the unused ones to hidden, because the view may have
    // shown another kind of setting before.
    if (m_SettingPart) m_SettingPart->SetActive(!header);
    if (auto* slider = sliderObject()) slider->SetActive(dynamic_cast<const SettingValueDataFloat*>(&data) != nullptr);
    if (m_OnOffPart) m_OnOffPart->SetActive(onOff);
    if (m_ValuesPart) m_ValuesPart->SetActive(dynamic_cast<const SettingValueDataInt*>(&data) != nullptr);
    if (m_HeaderText) m_HeaderText->gameObject().SetActive(header);
    auto title = m_Title ? Engine::RectTransform::Of(m_Title->gameObject()) : Engine::Ref<Engine::RectTransform>();
    if (!title) return;
    // A switch leaves its title the row's width up to the switch; the other controls start at a fixed column.
    if (onOff) {
        // The right anchor sits on the parent's right edge and the offset pulls the title back
        // from it: in a parent 1000 wide, the title ends at 550.
        title->SetAnchorMax({1, title->anchorMax().y});
        title->SetOffsetMax({kSwitchTitleRightOffset, title->offsetMax().y});
    } else {
        // Also undoes the stretch that a switch may have left on a reused view: the right anchor
        // returns to 0 and the width is set outright.
        title->SetAnchorMax({0, title->anchorMax().y});
        title->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kTitleWidth);
    }
}

void SettingRowView::OnSliderValueChanged(float value) {
    if (!m_SettingValueDataFloat) return;
    // With showZeroOffLook a value of 0 turns the handle gray and 0.01 turns it white again;
    // without it the handle is white at 0 too.
    if (m_SliderHandle)
        m_SliderHandle->SetColor(m_SettingValueDataFloat->showZeroOffLook && value <= 0
                                     ? KelvoColors::graySliderHandler()
                                     : KelvoColors::white());
    if (m_SettingValueDataFloat->SetFloatValue) m_SettingValueDataFloat->SetFloatValue(value);
}

void SettingRowView::OnOnOffClicked() {
    // The lock is asked again at the click, so a locked setting keeps its value even if the
    // control lets a click through.
    if (!m_SettingValueDataBool || m_SettingValueDataBool->isLocked()) return;
    m_OnOffState = !m_OnOffState;
    // The look drawn next follows m_OnOffState and not a fresh read of the data, so a setter that
    // refuses the value wouldn't move the knob back.
    if (m_SettingValueDataBool->SetBoolValue) m_SettingValueDataBool->SetBoolValue(m_OnOffState);
    InitializeOnOffButton(true);
}

void SettingRowView::InitializeOnOffButton(bool animate) {
    // Tweens of an earlier click would pull the knob and the alphas towards the old state.
    StopSwitchAnimation();
    if (!m_SettingValueDataBool) return;
    // A switch between two values (a 12 or 24 hour clock) is never off, so neither side dims.
    const bool dim = m_SettingValueDataBool->shouldDim;
    // Off with shouldDim gives the off sprite at half alpha, a hidden on text and x -100. Off
    // without it keeps the on sprite and both texts at full alpha, so the knob's side alone tells
    // the value.
    const bool dimmedOff = !m_OnOffState && dim;
    const float knobAlpha = dimmedOff ? kDimmed : 1.0f;
    const float onTextAlpha = dimmedOff ? 0.0f : 1.0f;
    const float x = m_OnOffState ? kSwitchKnobX : -kSwitchKnobX;
    // This alpha doesn't depend on the state, so it is set directly and needs no tween.
    if (m_OffText) m_OffText->SetAlpha(dim ? kDimmed : 1.0f);
    if (!m_OnOffSlideImage) return;
    m_OnOffSlideImage->SetSprite(dimmedOff ? m_KnobOffSprite : m_KnobOnSprite);
    auto knob = Engine::RectTransform::Of(m_OnOffSlideImage->gameObject());
    if (!animate) {
        m_OnOffSlideImage->SetAlpha(knobAlpha);
        if (m_OnText) m_OnText->SetAlpha(onTextAlpha);
        if (knob) knob->SetAnchoredPosition({x, knob->anchoredPosition().y});
        return;
    }
    m_OnOffFadeTween = Engine::UiTweens::Fade(*m_OnOffSlideImage, knobAlpha, m_Duration).SetUpdate(true);
    if (m_OnText) m_OnTextTween = Engine::UiTweens::Fade(*m_OnText, onTextAlpha, m_Duration).SetUpdate(true);
    if (knob) m_OnOffPositionTween = Engine::UiTweens::AnchoredX(*knob, x, m_Duration).SetUpdate(true);
}

void SettingRowView::StopSwitchAnimation() {
    m_OnOffPositionTween.Kill();
    m_OnTextTween.Kill();
    m_OnOffFadeTween.Kill();
}

void SettingRowView::BeforeHide() {
    // With the data references cleared, OnSliderValueChanged and OnOnOffClicked return at once if
    // an event still arrives. The flags make a repeated call skip the disconnecting, which matters
    // because SettingRecordGui calls this again from OnDestroy, perhaps for a row that was hidden
    // before.
    if (m_ConnectedSlider) DisconnectSlider();
    m_ConnectedSlider = false;
    m_SettingValueDataFloat = {};
    if (m_ConnectedOnOff) DisconnectSwitch();
    m_ConnectedOnOff = false;
    m_SettingValueDataBool = {};
    StopSwitchAnimation();
    ReturnValueButtons();
}

}  // namespace Kelvo
