#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/drive/ErrorWatch.h"

namespace Engine {

class Application;

/// A driven game and what a script may do to it: let time pass, wait for something to show, take pictures,
/// and answer for the error lines logged meanwhile. Points are in canvas units: 1080 across, y up from the
/// bottom left, as the canvas itself counts.
class DriveSession {
public:
    static constexpr double kDefaultTimeout = 10;
    /// How long a request may keep the clock standing before the run gives up on it.
    static constexpr double kLongestRequestSeconds = 60;

    explicit DriveSession(Application& app);

    Application& app() { return m_App; }
    ErrorWatch& errors() { return m_Errors; }

    /// Runs frames until `seconds` of game time have passed; on the real clock, of real time.
    void Pass(double seconds);
    /// How long one frame lasts on the device: 1/60 s, or more on a device made slow.
    double FrameSeconds();
    /// Runs frames until `done` reads true; false when `timeout` seconds of game time (on the real clock, of real
    /// time) passed first.
    bool WaitUntil(const std::function<bool()>& done, double timeout = kDefaultTimeout);
    /// Whether a request is in flight now; never on the real clock, which does not stand still for one.
    bool inFlight();
    /// Runs frames until nothing is in flight; false when `timeout` seconds of game time passed first.
    bool AwaitQuiet(double timeout) {
        return WaitUntil([this] { return !inFlight(); }, timeout);
    }
    /// One frame of game time, drawn only if asked.
    void Frame(bool draw = false);
    /// Draws a frame and saves it as NAME.png in the pictures folder; the path written. Throws `DriveFailure`
    /// for a name that is not a plain file name or a picture that cannot be written.
    std::string Shot(const std::string& name);
    Vector2 CanvasToPixels(Vector2 canvas);
    /// Throws `DriveFailure` naming the error lines that no `allow` covers.
    void CheckErrors();
    /// Called before every frame, told whether it is one of the frames that run while a request is in flight; it
    /// may throw to stop whatever step runs. An empty function ends it.
    void SetFrameHook(std::function<void(bool inFlight)> hook) { m_FrameHook = std::move(hook); }
    /// Where a finger that a step put down and keeps down touches, in pixels; empty while none is.
    std::optional<Vector2>& heldFinger() { return m_HeldFinger; }

private:
    bool WaitInRealTime(const std::function<bool()>& done, double timeout);

    Application& m_App;
    ErrorWatch m_Errors;
    std::function<void(bool inFlight)> m_FrameHook;
    std::optional<Vector2> m_HeldFinger;
};

}  // namespace Engine
