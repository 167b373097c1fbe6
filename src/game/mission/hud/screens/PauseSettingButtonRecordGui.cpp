#include "game/mission/hud/screens/PauseSettingButtonRecordGui.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/mission/hud/screens/PauseSettingRecordGui.h"
#include "game/mission/player/input/ButtonInGame.h"

namespace Kelvo {

KELVO_REGISTER(PauseSettingButtonRecordGui);

void PauseSettingButtonRecordGui::Describe(Engine::Type<PauseSettingButtonRecordGui>& type) {
    type.Name("Kelvo::PauseSettingButtonRecordGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &PauseSettingButtonRecordGui::m_RectTransform)
        .Field("m_Button", &PauseSettingButtonRecordGui::m_Button)
        .Field("m_Highlight", &PauseSettingButtonRecordGui::m_Highlight)
        .Field("m_Title", &PauseSettingButtonRecordGui::m_Title);
}

void PauseSettingButtonRecordGui::Initialize(int32_t id, Engine::Ref<SettingValueDataInt> data, float duration,
                                             Engine::Ref<PauseSettingRecordGui> parent, bool interactable) {
    m_Index = id;
    m_Data = std::move(data);
    m_Duration = duration;
    m_Parent = parent;
    if (m_Title && m_Data && id >= 0 && static_cast<size_t>(id) < m_Data->valueIds.size()) {
        const std::string& valueId = m_Data->valueIds[static_cast<size_t>(id)];
        m_Title->SetText(m_Localization ? m_Localization->Localize(valueId) : valueId);
    }
    Highlight(false);
    SetPosition();
    if (m_Button && !m_ConnectedEvents) m_Button->Clicked.Add(this, &PauseSettingButtonRecordGui::OnButtonClicked);
    m_ConnectedEvents = m_Button != nullptr;
    if (m_Button) m_Button->SetEnabled(interactable);
}

bool PauseSettingButtonRecordGui::selected() const {
    return m_Data && m_Data->GetIntValue && m_Data->GetIntValue() == m_Index;
}

void PauseSettingButtonRecordGui::Highlight(bool animate) {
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

void PauseSettingButtonRecordGui::SetPosition() {
    if (!m_RectTransform || !m_Data || m_Data->valueIds.empty()) return;
    const auto count = static_cast<float>(m_Data->valueIds.size());
    const float start = static_cast<float>(m_Index) / count;
    m_RectTransform->SetAnchorMin({std::clamp(start, 0.0f, 1.0f), m_RectTransform->anchorMin().y});
    m_RectTransform->SetAnchorMax({std::clamp(start + 1 / count, 0.0f, 1.0f), m_RectTransform->anchorMax().y});
    m_RectTransform->SetOffsetMin({0, m_RectTransform->offsetMin().y});
    m_RectTransform->SetOffsetMax({0, m_RectTransform->offsetMax().y});
}

void PauseSettingButtonRecordGui::OnButtonClicked() {
    if (m_Data && m_Data->SetIntValue) m_Data->SetIntValue(m_Index);
    if (auto parent = m_Parent.Lock()) parent->AnimateButtons();
}

void PauseSettingButtonRecordGui::BeforeHide() {
    StopAnimations();
    if (m_ConnectedEvents && m_Button) m_Button->Clicked.Remove(this, &PauseSettingButtonRecordGui::OnButtonClicked);
    m_ConnectedEvents = false;
}

void PauseSettingButtonRecordGui::StopAnimations() {
    m_HighlightTween.Kill();
    m_TextTween.Kill();
}

}  // namespace Kelvo
