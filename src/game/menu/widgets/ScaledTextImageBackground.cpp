/*
 * Sets the text first, since the width it prefers depends on it, then fits the header image's
 * width and leaves its height.
 */
#include "game/menu/widgets/ScaledTextImageBackground.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(ScaledTextImageBackground);

void ScaledTextImageBackground::SetText(std::string text) {
    if (!m_Text) return;
    m_Text->SetText(std::move(text));
    if (!m_HeaderImage) return;
    const float wanted = m_Text->preferredWidth() + static_cast<float>(m_MinimalSidesWidth);
    // Without a base there is no upper limit.
    const float room =
        m_BaseRectTransform ? m_BaseRectTransform->rect().width - static_cast<float>(m_MinimalSidesOffset) : wanted;
    // The least width wins even over the room. With room 260 and a least width of 100, a wanted
    // 280 gives 260 and a wanted 50 gives 100.
    const float width = wanted < static_cast<float>(m_MinimalHeaderWidth) ? static_cast<float>(m_MinimalHeaderWidth)
                                                                          : std::min(wanted, room);
    auto rect = m_HeaderImage->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace Kelvo
