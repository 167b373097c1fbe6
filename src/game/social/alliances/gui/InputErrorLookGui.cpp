/*
 * Shows an input's error as a border and a box fitted to the message, and hides both when the
 * message is empty.
 */
#include "game/social/alliances/gui/InputErrorLookGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(InputErrorLookGui);

namespace {
/// The box's room around its text.
constexpr float kPadding = 32;
}  // namespace

void InputErrorLookGui::Describe(Engine::Type<InputErrorLookGui>& type) {
    type.Name("Kelvo::InputErrorLookGui")
        .Base<Engine::Component>()
        .Field("m_InputBorder", &InputErrorLookGui::m_InputBorder)
        .Field("m_InputErrorRectTransform", &InputErrorLookGui::m_InputErrorRectTransform)
        .Field("m_InputErrorText", &InputErrorLookGui::m_InputErrorText)
        .Field("m_MaxWidth", &InputErrorLookGui::m_MaxWidth);
}

void InputErrorLookGui::Initialize(const std::string& errorText) {
    const bool shown = !errorText.empty();
    // Both are switched before the early return, so an empty message also clears an earlier error.
    m_InputBorder->gameObject().SetActive(shown);
    m_InputErrorRectTransform->gameObject().SetActive(shown);
    if (!shown) return;
    m_InputErrorText->SetText(errorText);
    // Measured after SetText, so the width is the new message's. With m_MaxWidth at 300, a 200
    // wide text gives 232 and a 290 wide one 300.
    const float width = std::min(m_InputErrorText->preferredWidth() + kPadding, m_MaxWidth);
    m_InputErrorRectTransform->SetSizeDelta({width, m_InputErrorRectTransform->sizeDelta().y});
}

}  // namespace Kelvo
