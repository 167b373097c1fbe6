/*
 * Sets a text and fits a rect's width to it between two limits, leaving the height; size() reports
 * the rect as it then stands.
 */
#include "game/menu/widgets/ScaledTextRectTransform.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(ScaledTextRectTransform);

void ScaledTextRectTransform::SetText(std::string text) {
    if (!m_Text) return;
    m_Text->SetText(std::move(text));
    if (!m_RectTransform) return;
    const float own = m_Text->GetComponent<Engine::RectTransform>()->rect().width;
    // The text counts only up to the width of its own rect: preferring 180 in a rect of 150, with
    // an offset of 20, gives 170.
    const float width = std::min(m_Text->preferredWidth(), own) + static_cast<float>(m_MinimalSidesOffset);
    // The minimum is tested first, so it wins for a narrow text even if the maximum is set below
    // it.
    const float fitted = width < static_cast<float>(m_MinimalWidth)   ? static_cast<float>(m_MinimalWidth)
                         : width > static_cast<float>(m_MaximalWidth) ? static_cast<float>(m_MaximalWidth)
                                                                      : width;
    m_RectTransform->SetSizeDelta({fitted, m_RectTransform->sizeDelta().y});
}

Engine::Vector2 ScaledTextRectTransform::size() const {
    // Without a rect the size is a default vector.
    if (!m_RectTransform) return {};
    const auto rect = m_RectTransform->rect();
    return {rect.width, rect.height};
}

}  // namespace Kelvo
