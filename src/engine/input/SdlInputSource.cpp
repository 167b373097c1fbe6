/*
 * Drains SDL's event queue and appends the engine's own input events to the caller's list in the
 * order SDL delivered them. Pump picks a helper by event type, and a helper drops what the engine
 * has no use for. Mouse and finger positions go through one conversion, so both come out as pixels
 * measured from the bottom left. Nothing is remembered between calls; held fingers and keys are
 * for the reader of the list to track. The clipboard functions depend on SDL's video subsystem and
 * do nothing without it.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

namespace Engine {

namespace {
// Printable codes pass through unchanged because Key uses the same lower-case ASCII values. 127
// stays out of that range and is matched as SDLK_DELETE below. A key without a counterpart gives
// None, which AddKey drops.
Key ToKey(SDL_Keycode code) {
    if (code >= 32 && code < 127) return static_cast<Key>(code);
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        // A phone's back button arrives under this code, and Key::Back is the same value as
        // Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            break;
    }
    // Both sets of codes run without gaps from F1 to F12, so the distance from F1 carries over:
    // SDLK_F1 + 4 becomes Key::F5.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    return Key::None;
}

/// Window points to pixels with y up; on a high-density screen a point is more than one pixel.
Vector2 ToPixels(Uint32 windowId, float x, float y, bool normalised) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // An event may name no window or one already gone; the window of the current GL context then
    // stands in. With neither, every size stays 1 and the arithmetic below still works.
    if (!window) window = SDL_GL_GetCurrentWindow();
    int points = 1, pointsHigh = 1, pixels = 1, pixelsHigh = 1;
    if (window) {
        SDL_GetWindowSize(window, &points, &pointsHigh);
        SDL_GetWindowSizeInPixels(window, &pixels, &pixelsHigh);
    }
    // Fingers come as fractions from the top left: (0.25, 0.25) in a window of 800 by 600 pixels
    // becomes (200, 450).
    if (normalised) return {x * static_cast<float>(pixels), (1 - y) * static_cast<float>(pixelsHigh)};
    // The ratio of the widths serves both axes. With 400 points across 800 pixels the scale is 2,
    // so the point (100, 50) in a window 600 pixels high becomes (200, 500).
    float scale = points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
    return {x * scale, static_cast<float>(pixelsHigh) - y * scale};
}

void AddKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
    bool down = key.type == SDL_KEYDOWN;
    bool control = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    // Control or Command with V becomes a Paste in place of the key press, also for each repeat
    // while it is held. The release takes the ordinary path below.
    if (down && control && key.keysym.sym == SDLK_v) {
        out.push_back(InputEvent::Of(InputEvent::Kind::Paste));
        return;
    }
    Key mapped = ToKey(key.keysym.sym);
    if (mapped == Key::None) return;
    InputEvent event = InputEvent::ForKey(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, mapped);
    event.repeat = key.repeat != 0;
    out.push_back(event);
}

void AddWindowEvent(const SDL_WindowEvent& window, std::vector<InputEvent>& out) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(InputEvent::Of(InputEvent::Kind::FocusLost));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(InputEvent::Of(InputEvent::Kind::FocusGained));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.push_back(InputEvent::Of(InputEvent::Kind::Minimized));
            break;
        case SDL_WINDOWEVENT_RESTORED:
            out.push_back(InputEvent::Of(InputEvent::Kind::Restored));
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back(InputEvent::Of(InputEvent::Kind::Quit));
            break;
        // SDL sends this for a size changed by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            InputEvent event = InputEvent::Of(InputEvent::Kind::Resize);
            // The size is asked for in pixels, since the event itself carries window points. If
            // the window is no longer found, the event keeps its default size.
            if (SDL_Window* handle = SDL_GetWindowFromID(window.windowID))
                SDL_GetWindowSizeInPixels(handle, &event.size.x, &event.size.y);
            out.push_back(event);
            break;
        }
        default:
            break;
    }
}

// Motion and button events share the layout of their first fields, so the `which` test can read
// either one through `event.button`.
void AddMouse(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    // Touch screens also report themselves as a mouse; their fingers arrive separately.
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        auto position = ToPixels(event.motion.windowID, static_cast<float>(event.motion.x),
                                 static_cast<float>(event.motion.y), false);
        out.push_back(InputEvent::Pointer(Kind::PointerMove, position));
        return;
    }
    // The mouse stands for one finger, so only its left button presses and lifts.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    auto position =
        ToPixels(event.button.windowID, static_cast<float>(event.button.x), static_cast<float>(event.button.y), false);
    out.push_back(
        InputEvent::Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, position));
}

void AddFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    Kind kind = finger.type == SDL_FINGERDOWN ? Kind::PointerDown
                : finger.type == SDL_FINGERUP ? Kind::PointerUp
                                              : Kind::PointerMove;
    // Finger 0 is the mouse; real fingers keep their own ids above it.
    int id = static_cast<int>(finger.fingerId) + 1;
    out.push_back(InputEvent::Pointer(kind, ToPixels(finger.windowID, finger.x, finger.y, true), id));
}
}  // namespace

bool SdlInputSource::Available() { return SDL_WasInit(SDL_INIT_EVENTS) != 0; }

void SdlInputSource::Pump(std::vector<InputEvent>& out) {
    SDL_Event event;
    // Polling also gathers new events from the system, so this must run on the thread that started
    // SDL's video.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                out.push_back(InputEvent::Of(InputEvent::Kind::Quit));
                break;
            case SDL_WINDOWEVENT:
                AddWindowEvent(event.window, out);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                AddKey(event.key, out);
                break;
            case SDL_TEXTINPUT:
                out.push_back(InputEvent::Typed(event.text.text));
                break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                AddMouse(event, out);
                break;
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = InputEvent::Of(InputEvent::Kind::Scroll);
                // The precise values keep the fractions of a notch that touchpads and fine wheels
                // report.
                wheel.scroll = {event.wheel.preciseX, event.wheel.preciseY};
                out.push_back(wheel);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                AddFinger(event.tfinger, out);
                break;
            default:
                break;  // composition (SDL_TEXTEDITING) is left to the system's own window
        }
    }
}

std::string SdlInputSource::Clipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL hands over ownership of the text, so it is released after copying. SDL_free accepts the
    // null that the line above guards against.
    SDL_free(text);
    return copy;
}

void SdlInputSource::SetClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
