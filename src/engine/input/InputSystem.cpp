/*
 * Gathers raw input events into one consistent picture per frame, which the getters then read.
 * `Update` runs in the frame's input phase: it drops what lasted one frame, handles the waiting
 * events, and finally turns the fingers into touches. Everything lives in one static `State`, so a
 * getter's answer stays the same between updates unless `UseKeyDown`, a setter or a reset changes
 * it. An event that would hide a finger's phase is put off to the next frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/input/SdlInputSource.h"

namespace Engine {

namespace {
/// A finger or the held mouse from its first down until the frame after its up.
struct Finger {
    int id = 0;
    Vector2 position{0, 0};
    // Where the last touch report left it; the distance from here is the next delta.
    Vector2 reported{0, 0};
    bool began = false, lifted = false, canceled = false;
    /// Its later events wait for the next frame, so a quick tap still has a frame of its own per phase.
    bool deferred = false;
};

// `injected` collects events until the next update, `deferred` holds those put off by a finger,
// and `frame` is the batch being handled. `held` lasts across frames, while `down`, `up`, `edits`,
// `typed` and `scroll` last for one. A negative `frameStep` means not installed.
struct State {
    std::vector<InputEvent> injected, deferred, frame;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::vector<Key> held, down, up;
    std::vector<TextEdit> edits;
    std::string typed, clipboard;
    Vector2 mouse{0, 0}, scroll{0, 0};
    Vector2Int screen{0, 0};
    float dpi = 0;
    bool focused = true, quit = false;
    int frameStep = -1;
};

State& state() {
    static State instance;
    return instance;
}

Finger* FindFinger(int id) {
    auto& fingers = state().fingers;
    auto found = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
    return found == fingers.end() ? nullptr : &*found;
}

bool Contains(const std::vector<Key>& keys, Key key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

void StartFrame() {
    auto& s = state();
    // Fingers that ended were reported in the last frame, so they can go now.
    std::erase_if(s.fingers, [](const Finger& f) { return f.lifted || f.canceled; });
    for (auto& finger : s.fingers) finger.began = finger.deferred = false;
    s.down.clear();
    s.up.clear();
    s.edits.clear();
    s.typed.clear();
    s.scroll = {0, 0};
}

void Defer(const InputEvent& event, Finger& finger) {
    finger.deferred = true;
    state().deferred.push_back(event);
}

// A down and an up in one frame show how deferring works: the down adds a finger with `began` set,
// so the up is put off. In the next frame `began` is cleared, the up sets `lifted` and the touch
// reports Ended. The frame after that removes the finger.
void OnPointer(const InputEvent& event) {
    auto& s = state();
    Finger* finger = FindFinger(event.finger);
    // Once one event of a finger waits, its later ones must wait too, or they would overtake it.
    if (finger && finger->deferred) return Defer(event, *finger);
    if (event.finger == 0) s.mouse = event.position;
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            // The old touch still has to report its end, so the new press waits until `StartFrame`
            // has removed it.
            if (finger && (finger->lifted || finger->canceled)) return Defer(event, *finger);
            if (!finger) s.fingers.push_back({event.finger, event.position, event.position, true});
            break;
        case InputEvent::Kind::PointerMove:
            if (finger) finger->position = event.position;
            break;
        default:
            if (!finger) break;
            if (finger->began) return Defer(event, *finger);
            finger->position = event.position;
            finger->lifted = true;
            break;
    }
}

void OnKey(const InputEvent& event) {
    auto& s = state();
    bool down = event.kind == InputEvent::Kind::KeyDown;
    if (down) {
        static constexpr std::pair<Key, TextEdit::Kind> editing[] = {
            {Key::Backspace, TextEdit::Kind::Backspace}, {Key::Delete, TextEdit::Kind::Delete},
            {Key::Left, TextEdit::Kind::Left},           {Key::Right, TextEdit::Kind::Right},
            {Key::Home, TextEdit::Kind::Home},           {Key::End, TextEdit::Kind::End}};
        // Recorded before the repeat check, so a held Backspace keeps deleting while `down` sees a
        // single press.
        for (auto [key, edit] : editing)
            if (key == event.key) s.edits.push_back({edit, {}});
        if (event.repeat || Contains(s.held, event.key)) return;
        s.held.push_back(event.key);
        s.down.push_back(event.key);
    } else if (Contains(s.held, event.key)) {
        // An up for a key not held is dropped, as when `LoseFocus` has already reported it.
        std::erase(s.held, event.key);
        s.up.push_back(event.key);
    }
}

void TypeText(const std::string& text) {
    if (text.empty()) return;
    state().typed += text;
    // The edits keep the order that `typed` loses: "ab", Backspace, "c" gives three edits, but
    // `typed` reads "abc".
    state().edits.push_back({TextEdit::Kind::Insert, text});
}

void LoseFocus() {
    auto& s = state();
    // A repeated loss does nothing, so quitting without the focus doesn't raise the event again.
    if (!s.focused) return;
    s.focused = false;
    // A button released while another window has the focus never reaches us.
    for (auto& finger : s.fingers) finger.canceled = !finger.lifted;
    for (Key key : s.held) s.up.push_back(key);
    s.held.clear();
    InputSystem::FocusChanged.Raise(false);
}

void Handle(const InputEvent& event) {
    auto& s = state();
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
            OnPointer(event);
            break;
        case InputEvent::Kind::Scroll:
            s.scroll += event.scroll;
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            OnKey(event);
            break;
        case InputEvent::Kind::Text:
            TypeText(event.text);
            break;
        case InputEvent::Kind::Paste:
            TypeText(InputSystem::clipboardText());
            break;
        case InputEvent::Kind::FocusLost:
            LoseFocus();
            break;
        case InputEvent::Kind::FocusGained:
            if (s.focused) break;
            s.focused = true;
            InputSystem::FocusChanged.Raise(true);
            break;
        case InputEvent::Kind::Minimized:
        case InputEvent::Kind::Restored:
            InputSystem::PauseChanged.Raise(event.kind == InputEvent::Kind::Minimized);
            break;
        case InputEvent::Kind::Quit:
            // Listeners hear of the lost focus before the request to quit.
            LoseFocus();
            InputSystem::Quit();
            break;
        case InputEvent::Kind::Resize:
            if (event.size == s.screen) break;
            s.screen = event.size;
            InputSystem::Resized.Raise(s.screen);
            break;
    }
}

// The order matters: a finger pressed and canceled within one frame reports Canceled.
TouchPhase PhaseOf(const Finger& finger) {
    if (finger.canceled) return TouchPhase::Canceled;
    if (finger.began) return TouchPhase::Began;
    if (finger.lifted) return TouchPhase::Ended;
    return finger.position == finger.reported ? TouchPhase::Stationary : TouchPhase::Moved;
}

void ReportTouches() {
    auto& s = state();
    s.touches.clear();
    for (auto& finger : s.fingers) {
        // Several moves in a frame add up to one delta: from a reported (10, 10) through (12, 10)
        // to (14, 10) it is (4, 0). In its first frame a finger reports none, even if it has moved
        // since the press.
        Vector2 delta = finger.began ? Vector2{0, 0} : finger.position - finger.reported;
        s.touches.push_back({finger.id, finger.position, delta, PhaseOf(finger)});
        finger.reported = finger.position;
    }
}
}  // namespace

void InputSystem::Install() {
    if (state().frameStep < 0) state().frameStep = Frame::Add(FramePhase::Input, &InputSystem::Update);
}

void InputSystem::Uninstall() {
    if (state().frameStep >= 0) Frame::Remove(state().frameStep);
    state().frameStep = -1;
}

void InputSystem::Inject(const InputEvent& event) { state().injected.push_back(event); }

void InputSystem::Update() {
    auto& s = state();
    StartFrame();
    // Put-off events go first, being older than the new ones. Handling may defer again, which is
    // why they leave `deferred` before the loop.
    s.frame.swap(s.deferred);
    s.deferred.clear();
    if (SdlInputSource::Available()) {
        size_t start = s.frame.size();
        SdlInputSource::Pump(s.frame);
        // Scripted input still pumps the window's events but cuts them off again, keeping the
        // deferred ones before `start`.
        if (s_Scripted) s.frame.resize(start);
    }
    s.frame.insert(s.frame.end(), s.injected.begin(), s.injected.end());
    // Emptied before handling, so an event that a listener injects waits for the next update.
    s.injected.clear();
    for (const auto& event : s.frame) Handle(event);
    s.frame.clear();
    ReportTouches();
}

void InputSystem::Reset() {
    int step = state().frameStep;
    state() = State{};
    // The step survives, so that `Uninstall` can still remove it.
    state().frameStep = step;
}

// Drops input under way without reporting any key up or touch canceled. The mouse position, screen
// size, dpi, clipboard and focus stay.
void InputSystem::LetGo() {
    auto& s = state();
    for (auto* events : {&s.injected, &s.deferred, &s.frame}) events->clear();
    s.fingers.clear();
    s.touches.clear();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.edits.clear();
    s.typed.clear();
    s.scroll = {0, 0};
    // Nor is a new process on its way out.
    s.quit = false;
}

std::span<const Touch> InputSystem::touches() { return state().touches; }
Vector2 InputSystem::mousePosition() { return state().mouse; }
// Still true in the frame of the release, since the finger leaves the list at the next update.
bool InputSystem::mouseHeld() { return FindFinger(0) != nullptr; }
Vector2 InputSystem::scrollDelta() { return state().scroll; }
bool InputSystem::GetKey(Key key) { return Contains(state().held, key); }
bool InputSystem::GetKeyDown(Key key) { return Contains(state().down, key); }
bool InputSystem::GetKeyUp(Key key) { return Contains(state().up, key); }
// Hides the press from later `GetKeyDown` calls in this frame; `GetKey` still sees the key held.
void InputSystem::UseKeyDown(Key key) { std::erase(state().down, key); }
const std::string& InputSystem::inputString() { return state().typed; }
std::span<const TextEdit> InputSystem::textEdits() { return state().edits; }

std::string InputSystem::clipboardText() {
    if (!s_Scripted && SdlInputSource::Available()) {
        std::string text = SdlInputSource::Clipboard();
        if (!text.empty()) return text;
    }
    // Reached when input is scripted, SDL is not available, or its clipboard gave no text.
    return state().clipboard;
}

void InputSystem::SetClipboardText(const std::string& text) {
    state().clipboard = text;
    if (!s_Scripted) SdlInputSource::SetClipboard(text);
}

bool InputSystem::focused() { return state().focused; }
bool InputSystem::quitRequested() { return state().quit; }

void InputSystem::Quit() {
    auto& s = state();
    if (s.quit) return;
    s.quit = true;
    QuitRequested.Raise();
}

Vector2Int InputSystem::screenSize() { return state().screen; }
// Raises no `Resized`, and a later resize event with this same size raises none either.
void InputSystem::SetScreenSize(Vector2Int size) { state().screen = size; }

float InputSystem::dpi() {
    // The height of a 1080 x 1920 phone screen at about 420 dots per inch.
    constexpr float kPhoneScreenInches = 4.6f;
    // A set value wins; otherwise the height decides, 1920 pixels giving about 417, and 300 stands
    // in while the size is unknown. Setting 0 returns to the estimate.
    if (state().dpi > 0) return state().dpi;
    const int height = state().screen.y;
    return height > 0 ? static_cast<float>(height) / kPhoneScreenInches : 300.0f;
}

void InputSystem::SetDpi(float dpi) { state().dpi = dpi; }

}  // namespace Engine
