#pragma once
#include <cstdint>
#include <string>

namespace Tarnwick::Core {

enum class KeyboardStatus : int32_t { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

/// The system's on-screen keyboard. One is open at a time: opening again replaces the open one. The caller polls
/// its status each frame; done, cancelled and lost focus hide it, but the text stays readable until the next open.
class IScreenKeyboard {
public:
    virtual ~IScreenKeyboard() = default;
    /// Shows the keyboard with a starting text, cut to the limit of code points (0 for none).
    virtual void Open(const std::string& text, int characterLimit) = 0;
    virtual KeyboardStatus status() const = 0;
    virtual const std::string& text() const = 0;
    /// True from the open until the caller closes it, whatever the status.
    virtual bool active() const = 0;
    /// Whether the keyboard is on the screen.
    virtual bool visible() const = 0;
    virtual void Close() = 0;
};

}  // namespace Tarnwick::Core
