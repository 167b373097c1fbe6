#pragma once
#include <cstdint>

namespace Engine {

/// A key of the keyboard. Printable keys carry their lower-case ASCII code, so `Key('a')` is the A key.
enum class Key : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 0x10000,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    /// The phone's back key; Escape on the desktop.
    Back = Escape,
};

}  // namespace Engine
