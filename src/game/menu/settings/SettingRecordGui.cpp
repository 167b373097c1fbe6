#include "game/menu/settings/SettingRecordGui.h"

#include "engine/scene/GameObject.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/settings/SettingValueData.h"

namespace Kelvo {

KELVO_REGISTER(SettingRecordGui);

namespace {
/// The switch is gold while on; off, its grey face is dimmed a little further where the setting asks.
const Engine::Color kOn{1, 1, 1, 1};
const Engine::Color kOff{0.8f, 0.84f, 0.9f, 1};
}  // namespace

void SettingRecordGui::Describe(Engine::Type<SettingRecordGui>& type) {
    type.Name("Kelvo::SettingRecordGui")
        .Base<Engine::Component>()
        .Field("m_Title", &SettingRecordGui::m_Title)
        .Field("m_SliderPart", &SettingRecordGui::m_SliderPart)
        .Field("m_Slider", &SettingRecordGui::m_Slider)
        .Field("m_OnOffPart", &SettingRecordGui::m_OnOffPart)
        .Field("m_OnOffButton", &SettingRecordGui::m_OnOffButton)
        .Field("m_OnOffText", &SettingRecordGui::m_OnOffText)
        .Field("m_OnOffImage", &SettingRecordGui::m_OnOffImage)
        .Field("onSprite", &SettingRecordGui::m_OnSprite)
        .Field("offSprite", &SettingRecordGui::m_OffSprite)
        .Field("m_SliderHandle", &SettingRecordGui::m_SliderHandle)
        .Field("m_Background", &SettingRecordGui::m_Background)
        .Field("m_LockPart", &SettingRecordGui::m_LockPart)
        .Field("m_VipLevelText", &SettingRecordGui::m_VipLevelText);
}

void SettingRecordGui::FillGrid(Engine::Ref<Tarnwick::Core::GuiPool> pool, Tarnwick::Core::GUIPooledGrid& grid,
                                const std::vector<Engine::Ref<SettingValueData>>& rows) {
    grid.MakeEmpty();
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> parent(&grid);
    grid.Initialize(
        static_cast<int>(rows.size()),
        [pool, parent, &rows](int index) -> Engine::Ref<Engine::GameObject> {
            if (index < 0 || index >= static_cast<int>(rows.size()) || !pool) return {};
            auto row = pool->Rent<SettingRecordGui>(&parent->transform());
            if (!row) return {};
            row->transform().SetLocalScale({1, 1, 1});
            row->Initialize(rows[static_cast<size_t>(index)]);
            return Engine::Ref<Engine::GameObject>(&row->gameObject());
        },
        [pool](const Engine::Ref<Engine::GameObject>& item) {
            auto row = item ? item->GetComponent<SettingRecordGui>() : nullptr;
            if (!row) return;
            row->BeforeHide();
            if (pool) pool->Return(row.As<Engine::Component>());
        });
}

std::string SettingRecordGui::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

void SettingRecordGui::Initialize(const Engine::Ref<SettingValueData>& data) {
    BeforeHide();
    if (!m_Connected) {
        if (m_Slider) m_Slider->onValueChanged.Add(this, &SettingRecordGui::OnSliderChanged);
        if (m_OnOffButton) m_OnOffButton->onClick.Add(this, &SettingRecordGui::OnSwitchClicked);
        m_Connected = true;
    }
    m_Float = data.As<SettingValueDataFloat>();
    m_Bool = data.As<SettingValueDataBool>();
    if (m_Title && data) m_Title->SetText(Localize(data->localizationIdForTitle()));
    // A header is a caption over its section, without the row's panel.
    if (m_Background) m_Background->SetEnabled(!data.As<SettingValueDataHeader>());
    if (data) ShowLock(*data);
    if (m_SliderPart) m_SliderPart->SetActive(static_cast<bool>(m_Float));
    if (m_OnOffPart) m_OnOffPart->SetActive(static_cast<bool>(m_Bool));
    if (m_Float && m_Slider && m_Float->GetFloatValue) {
        m_Slider->SetValue(m_Float->GetFloatValue(), false);
        ShowSliderLook(m_Float->GetFloatValue());
    }
    if (m_Bool && m_Bool->GetBoolValue) m_OnOffState = m_Bool->GetBoolValue();
    ShowSwitch();
}

void SettingRecordGui::ShowLock(const SettingValueData& data) {
    m_Locked = data.isLocked();
    if (m_LockPart) m_LockPart->SetActive(m_Locked);
    if (m_VipLevelText && m_Locked)
        m_VipLevelText->SetText(
            m_Localization ? m_Localization->LocalizeFormat(
                                 "ID_VipX", {Tarnwick::Core::NumberFormatting::Format(data.requiredRequiredVipLevel())})
                           : "");
    if (m_OnOffButton) m_OnOffButton->SetInteractable(!m_Locked);
    if (m_Slider) m_Slider->SetInteractable(!m_Locked);
}

void SettingRecordGui::ShowSliderLook(float value) {
    // A volume at zero reads as switched off: its handle dims as an off switch does.
    if (m_SliderHandle) m_SliderHandle->SetColor(m_Float && m_Float->showZeroOffLook && value <= 0 ? kOff : kOn);
}

void SettingRecordGui::BeforeHide() {
    m_Float = {};
    m_Bool = {};
}

void SettingRecordGui::OnSliderChanged(float value) {
    if (m_Float && m_Float->SetFloatValue && !m_Locked) m_Float->SetFloatValue(value);
    ShowSliderLook(value);
}

void SettingRecordGui::OnSwitchClicked() {
    if (!m_Bool || m_Locked) return;
    m_OnOffState = !m_OnOffState;
    if (m_Bool->SetBoolValue) m_Bool->SetBoolValue(m_OnOffState);
    ShowSwitch();
}

void SettingRecordGui::ShowSwitch() {
    if (!m_Bool) return;
    if (m_OnOffText) m_OnOffText->SetText(Localize(m_OnOffState ? m_Bool->onButtonId : m_Bool->offButtonId));
    if (!m_OnOffImage) return;
    // A switch between two values (a 12 or 24 hour clock) is never off, so it stays lit.
    const bool lit = m_OnOffState || !m_Bool->shouldDim;
    m_OnOffImage->SetSprite(lit ? m_OnSprite : m_OffSprite);
    m_OnOffImage->SetColor(lit ? kOn : kOff);
}

}  // namespace Kelvo
