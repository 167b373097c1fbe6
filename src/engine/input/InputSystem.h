#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/input/InputEvent.h"
#include "engine/input/TextCaret.h"
#include "engine/input/Touch.h"

namespace Engine {

/// The input of the current frame: touches (the held mouse is finger 0), wheel, keys, typed text and window
/// notices. Each frame, in the input phase, it reads SDL's events and whatever a script injected, and turns them
/// into what the game reads until the next frame. A finger that goes down and up within one frame is reported
/// over two frames, so every touch has a Began and an Ended frame.
class InputSystem {
public:
    /// Joins the frame's input phase. Without SDL's event system only injected events arrive.
    static void Install();
    static void Uninstall();
    /// While a script drives the game, SDL's own events are read and dropped, so a stray mouse does not play along.
    static void UseScript(bool scripted) { s_Scripted = scripted; }
    /// Queues an event for the next `Update`.
    static void Inject(const InputEvent& event);
    /// Reads this frame's events; the input phase calls it.
    static void Update();
    /// Forgets every held finger and key, queued events and window state, for tests.
    static void Reset();
    /// Lifts every finger and key and drops the events not read yet, as a game started afresh holds none; the
    /// window's state and the clipboard stay.
    static void LetGo();

    static std::span<const Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static const Touch& GetTouch(int index) { return touches()[static_cast<size_t>(index)]; }
    /// Where the mouse (or finger 0) was last seen.
    static Vector2 mousePosition();
    static bool mouseHeld();
    /// The wheel's movement this frame; positive y scrolls up.
    static Vector2 scrollDelta();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// The back key (Escape) went down this frame.
    static bool backPressed() { return GetKeyDown(Key::Back); }
    /// Takes this frame's press of a key from whoever asks after: an input field that ends its editing on the
    /// back key keeps the screen (or the game) from going back too.
    static void UseKeyDown(Key key);

    /// Text typed this frame, UTF-8; composition in progress is not included.
    static const std::string& inputString();
    /// Typing, paste, deletion and caret moves of this frame, in order.
    static std::span<const TextEdit> textEdits();
    static std::string clipboardText();
    static void SetClipboardText(const std::string& text);

    static bool focused();
    static bool quitRequested();
    /// Ends the program as closing its window does: `QuitRequested` is raised and the frame loop stops after this
    /// frame.
    static void Quit();
    /// The window's size in pixels.
    static Vector2Int screenSize();
    static void SetScreenSize(Vector2Int size);
    /// Dots per inch of the screen. Unless set, the window counts as a phone's screen: its height spans the
    /// inches a phone's does, so a drag across a third of the window turns the view as far as on a phone,
    /// whatever the monitor's own density. 300 while the window's size is unknown.
    static float dpi();
    /// Fixes the density, for a real handheld screen; 0 goes back to the window's.
    static void SetDpi(float dpi);
    /// Rotation rate of the device in radians a second; a desktop has no gyroscope, so it stays zero.
    static Vector3 gyroRotationRate() { return {0, 0, 0}; }

    /// Whether a pixel position lies in a rectangle given in the same pixels, for touches read outside the UI.
    static bool RectangleContainsScreenPoint(const Rect& rect, Vector2 point) { return rect.Contains(point); }

    /// Raised inside `Update` with the new focus; closing the window loses focus before quitting.
    static inline Event<bool> FocusChanged;
    /// Raised inside `Update` when the window is minimised (true) or restored (false), as a phone's app is
    /// paused and resumed.
    static inline Event<bool> PauseChanged;
    static inline Event<> QuitRequested;
    static inline Event<Vector2Int> Resized;

private:
    static inline bool s_Scripted = false;
};

}  // namespace Engine
