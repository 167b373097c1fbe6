/*
 * Runs one button of a settings row that offers a choice. Initialize binds it to an index in the
 * row's data, sets its text, place and look and connects the tap; BeforeHide stops the tweens and
 * disconnects it again. Which value is chosen isn't stored here but read through the data's
 * getter, so a tap writes the value first and then has the row make its buttons compare themselves
 * anew.
 */
#include "game/menu/settings/SettingButtonView.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/settings/SettingRowView.h"
#include "game/menu/settings/SettingValueData.h"

namespace Kelvo {

void SettingButtonView::Describe(Engine::Type<SettingButtonView>& type) {
    type.Name("Kelvo::SettingButtonView")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &SettingButtonView::m_RectTransform)
        .Field("m_Highlight", &SettingButtonView::m_Highlight)
        .Field("m_Title", &SettingButtonView::m_Title);
}

void SettingButtonView::Initialize(int32_t index, Engine::Ref<SettingValueDataInt> data, float duration,
                                   Engine::Ref<SettingRowView> parent, bool interactable) {
    m_Index = index;
    m_Data = std::move(data);
    m_Duration = duration;
    m_Parent = parent;
    if (m_Title && m_Data && index >= 0 && static_cast<size_t>(index) < m_Data->valueIds.size()) {
        const std::string& valueId = m_Data->valueIds[static_cast<size_t>(index)];
        m_Title->SetText(m_Localization ? m_Localization->Localize(valueId) : valueId);
    }
    Highlight(false);
    SetPosition();
    // A row shown again initializes the buttons it still holds; the flag keeps one tap from being
    // heard twice.
    if (!m_Connected) ConnectButton();
    m_Connected = true;
    SetInteractable(interactable);
}

bool SettingButtonView::selected() const { return m_Data && m_Data->GetIntValue && m_Data->GetIntValue() == m_Index; }

void SettingButtonView::Highlight(bool animate) {
    // A fade still running would go on writing its alpha over the values set below.
    StopAnimations();
    const bool chosen = selected();
    const float highlightAlpha = chosen ? 1.0f : 0.0f;
    const float titleAlpha = chosen ? 1.0f : 0.5f;
    if (!animate) {
        if (m_Highlight) m_Highlight->SetAlpha(highlightAlpha);
        if (m_Title) m_Title->SetAlpha(titleAlpha);
        return;
    }
    if (m_Highlight)
        m_HighlightTween = Engine::UiTweens::Fade(*m_Highlight, highlightAlpha, m_Duration).SetUpdate(true);
    if (m_Title) m_TextTween = Engine::UiTweens::Fade(*m_Title, titleAlpha, m_Duration).SetUpdate(true);
}

void SettingButtonView::SetPosition() {
    if (!m_RectTransform || !m_Data || m_Data->valueIds.empty()) return;
    const auto count = static_cast<float>(m_Data->valueIds.size());
    // With 4 values, index 1 spans the anchors 0.25 to 0.5, and the zero offsets put the button's
    // edges right on them. Only x changes; the vertical layout is kept.
    const float start = static_cast<float>(m_Index) / count;
    m_RectTransform->SetAnchorMin({std::clamp(start, 0.0f, 1.0f), m_RectTransform->anchorMin().y});
    m_RectTransform->SetAnchorMax({std::clamp(start + 1 / count, 0.0f, 1.0f), m_RectTransform->anchorMax().y});
    m_RectTransform->SetOffsetMin({0, m_RectTransform->offsetMin().y});
    m_RectTransform->SetOffsetMax({0, m_RectTransform->offsetMax().y});
}

void SettingButtonView::OnButtonClicked() {
    if (m_Data && m_Data->SetIntValue) m_Data->SetIntValue(m_Index);
    // The row holds its buttons strongly, so the link back is weak and may find the row gone.
    if (auto parent = m_Parent.Lock()) parent->AnimateButtons();
}

void SettingButtonView::BeforeHide() {
    StopAnimations();
    if (m_Connected) DisconnectButton();
    m_Connected = false;
}

void SettingButtonView::StopAnimations() {
    m_HighlightTween.Kill();
    m_TextTween.Kill();
}

}  // namespace Kelvo
