/*
 * Runs a game frame by frame for a script, on a virtual clock if the application has one and on
 * the real clock otherwise. Waiting and passing time both go through Frame, so the frame hook sees
 * each of their frames. On the virtual clock, durations become frame counts; on the real clock,
 * they are measured with the steady clock. Failures leave as DriveFailure, which ends the running
 * step.
 */
#include "engine/drive/DriveSession.h"

#include <algorithm>
#include <chrono>

#include "engine/app/Application.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/VirtualClock.h"
#include "engine/platform/Window.h"

namespace Engine {

namespace {

constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

// Without slashes or a leading dot, the name cannot lead out of the pictures folder. Letters
// outside ASCII are refused too.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) return false;
    }
    return name.front() != '.';
}

}  // namespace

// Only a reference is kept, so the application must outlive the session.
DriveSession::DriveSession(Application& app) : m_App(app) {}

void DriveSession::Frame(bool draw) {
    VirtualClock* clock = m_App.virtualClock();
    if (!clock) {
        // A real window shows every frame, at the game's own pace.
        if (m_FrameHook) m_FrameHook(false);
        m_App.RunPacedFrame();
        return;
    }
    // Frames where the clock stands still do not count as game time; a reply that never comes ends the run.
    const auto start = std::chrono::steady_clock::now();
    // The limit is measured in real time because game time stands still here. These frames are not
    // drawn, and the one that counts follows the loop.
    while (clock->inFlight()) {
        if (m_FrameHook) m_FrameHook(true);
        clock->RunFrame(false);
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kLongestRequestSeconds)) {
            throw DriveFailure("a request got no reply in " + std::to_string(int(kLongestRequestSeconds)) +
                               " s: " + clock->inFlightNames());
        }
    }
    if (m_FrameHook) m_FrameHook(false);
    clock->RunFrame(draw);
}

bool DriveSession::inFlight() {
    const VirtualClock* clock = m_App.virtualClock();
    return clock && clock->inFlight();
}

double DriveSession::FrameSeconds() {
    const VirtualClock* clock = m_App.virtualClock();
    return clock ? clock->step() : VirtualClock::kStep;
}

void DriveSession::Pass(double seconds) {
    if (!m_App.virtualClock()) {
        // The result is dropped: running out of time is the normal end here, and a request to quit
        // ends it early.
        WaitUntil([this] { return m_App.quitRequested(); }, seconds);
        return;
    }
    // Adding 0.5 rounds to the nearest frame. At 1/60 s, 0.5 s is 30 frames, 0.01 s is 1 and 0.005
    // s is none.
    const int frames = static_cast<int>(seconds / FrameSeconds() + 0.5);
    for (int i = 0; i < frames && !m_App.quitRequested(); ++i) Frame();
}

bool DriveSession::WaitUntil(const std::function<bool()>& done, double timeout) {
    if (!m_App.virtualClock()) return WaitInRealTime(done, timeout);
    const int frames = static_cast<int>(timeout / FrameSeconds() + 0.5);
    // The condition is tested once more than frames are run, so the last frame's effect still
    // counts: 10 s at 1/60 s means 600 frames and 601 tests. A timeout of 0 tests once and runs
    // nothing.
    for (int i = 0; i <= frames; ++i) {
        if (done()) return true;
        if (i < frames) Frame();
    }
    return false;
}

bool DriveSession::WaitInRealTime(const std::function<bool()>& done, double timeout) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    // The condition comes before the deadline, so something already true succeeds even with no
    // time left.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        Frame();
    }
    return true;
}

std::string DriveSession::Shot(const std::string& name) {
    if (!IsPlainName(name)) throw DriveFailure("a picture's name is letters, digits, '-', '_' and '.': " + name);
    const std::string path = m_App.options().shotsDir + "/" + name + ".png";
    if (!m_App.Picture().WritePng(path)) throw DriveFailure("the picture " + path + " could not be written");
    return path;
}

Vector2 DriveSession::CanvasToPixels(Vector2 canvas) {
    const Vector2Int size = m_App.window().DrawableSize();
    // The canvas is 1080 across and grows on wide windows, so its scale is the smaller of the two.
    const float scale = std::min(static_cast<float>(size.x) / kCanvasWidth, static_cast<float>(size.y) / kCanvasHeight);
    // On a 1920 by 960 window the scale is min(1.78, 0.5) = 0.5, so canvas point (540, 960)
    // becomes pixel (270, 480).
    return canvas * scale;
}

void DriveSession::CheckErrors() {
    auto lines = m_Errors.TakeUnallowed();
    if (lines.empty()) return;
    std::string message = "an error line that the run did not allow:";
    for (const std::string& line : lines) message += "\n    " + line;
    throw DriveFailure(message);
}

}  // namespace Engine
