/*
 * Dresses a pooled tile for its next placement, overwriting the band, column, position, scale and
 * sprite of its previous use.
 */
#include "game/modes/campaign/map/background/BackgroundTileGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(BackgroundTileGui);

void BackgroundTileGui::Initialize(Engine::Vector2 position, const std::string& spriteName, int32_t lineNumber,
                                   int32_t columnNumber) {
    m_Line = lineNumber;
    m_Column = columnNumber;
    // Looked up once and kept across rentals; a reference already filled through Describe's fields
    // wins.
    if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
    if (!m_Image) m_Image = GetComponent<Engine::Image>();
    if (m_RectTransform) {
        m_RectTransform->SetAnchoredPosition(position);
    }
    transform().SetLocalScale({1, 1, 1});
    if (m_Image) {
        m_Image->SetSprite(spriteName);
        // Takes its size from the sprite, so it has to follow SetSprite.
        m_Image->SetNativeSize();
    }
}

}  // namespace Kelvo
