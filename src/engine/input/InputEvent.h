#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine {

/// One thing that happened at the keyboard, mouse, screen or window. SDL's events are turned into these, and a
/// script can feed them directly. Positions are pixels with the origin bottom left.
struct InputEvent {
    enum class Kind : uint8_t {
        PointerDown,  // finger `finger` touches at `position`; the mouse is finger 0
        PointerMove,
        PointerUp,
        Scroll,  // wheel by `scroll`
        KeyDown,
        KeyUp,
        Text,   // typed or committed UTF-8 `text`
        Paste,  // the clipboard's text is typed
        FocusLost,
        FocusGained,
        Minimized,  // the window went to the task bar, as a phone's app goes to the background
        Restored,
        Quit,
        Resize,  // the window now has `size` pixels
    };

    Kind kind = Kind::PointerDown;
    int finger = 0;
    Vector2 position{0, 0};
    Vector2 scroll{0, 0};
    Key key = Key::None;
    bool repeat = false;  // a key held long enough to type again
    std::string text;
    Vector2Int size{0, 0};

    static InputEvent Pointer(Kind kind, Vector2 position, int finger = 0) {
        InputEvent event;
        event.kind = kind;
        event.position = position;
        event.finger = finger;
        return event;
    }
    static InputEvent ForKey(Kind kind, Key key) {
        InputEvent event;
        event.kind = kind;
        event.key = key;
        return event;
    }
    static InputEvent Typed(std::string text) {
        InputEvent event;
        event.kind = Kind::Text;
        event.text = std::move(text);
        return event;
    }
    static InputEvent Of(Kind kind) {
        InputEvent event;
        event.kind = kind;
        return event;
    }
};

}  // namespace Engine
