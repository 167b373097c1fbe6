#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"

namespace Engine {

int Screen::width() { return InputSystem::screenSize().x; }

int Screen::height() { return InputSystem::screenSize().y; }

Rect Screen::safeArea() {
    if (s_SafeArea) return *s_SafeArea;
    const Vector2 size(static_cast<float>(width()), static_cast<float>(height()));
    const Vector2 low(s_SafeInsets.x, s_SafeInsets.y), high(s_SafeInsets.z, s_SafeInsets.w);
    const Vector2 span = glm::max(size - low - high, Vector2(0));
    // Insets that meet leave the empty area where they meet, never one turned inside out.
    const Vector2 start = glm::min(low, low + (size - low - high) * 0.5f);
    return {start.x, start.y, span.x, span.y};
}

}  // namespace Engine
