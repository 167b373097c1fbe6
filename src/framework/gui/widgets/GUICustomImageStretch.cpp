/*
 * Sizes the image once from its sprite and the screen, and does nothing if the image, sprite or
 * rectangle is missing.
 */
#include "framework/gui/widgets/GUICustomImageStretch.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {
using Engine::Mathf;
using Engine::RectTransform;

KELVO_REGISTER(GUICustomImageStretch);

void GUICustomImageStretch::Start() {
    m_Image = GetComponent<Engine::Image>();
    Engine::Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!m_Image || !m_Image->hasSprite() || !rect) return;
    const Engine::Vector2 sprite = m_Image->nativeSize();
    Engine::Vector2 size = rect->sizeDelta();
    // Only where the anchors meet is the size delta the size itself; a stretched axis keeps its
    // value. On a 1920-wide screen a 1000-wide sprite becomes 1920 and a 2400-wide one stays 2400.
    if (Mathf::Approximately(rect->anchorMin().x, rect->anchorMax().x))
        size.x = std::max(sprite.x, static_cast<float>(Engine::Screen::width()));
    if (Mathf::Approximately(rect->anchorMin().y, rect->anchorMax().y))
        size.y = std::max(sprite.y, static_cast<float>(Engine::Screen::height()));
    rect->SetSizeDelta(size);
}

}  // namespace Tarnwick::Core
