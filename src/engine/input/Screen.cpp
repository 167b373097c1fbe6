#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"

namespace Engine {

int Screen::width() { return InputSystem::screenSize().x; }

int Screen::height() { return InputSystem::screenSize().y; }

Rect Screen::safeArea() {
    if (s_SafeArea) return *s_SafeArea;
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

}  // namespace Engine
