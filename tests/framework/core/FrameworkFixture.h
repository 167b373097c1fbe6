#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/ContentFixture.h"

namespace FrameworkTests {

/// Frames with no time passing while a request to a real local server is in flight, as the driver's clock runs
/// them: the reply takes real time, long in a sanitizer build on a busy machine, and must take none in the game,
/// or the request's time-out fires first. A scripted server that never answers must cost game time, so only
/// fixtures over a real server hold.
inline void HoldWhileRepliesInFlight(Engine::FrameLoop& loop) {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         Engine::HttpClient::Shared().pending() > 0 && std::chrono::steady_clock::now() < until;) {
        loop.Step(0, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// A content test whose project container starts and ends empty, with every logged line kept.
class FrameworkTest : public Engine::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Engine::Container::project().UnbindAll();
        m_Listener = Engine::Log::Listen([this](Engine::LogLevel level, std::string_view line) {
            lines.push_back(std::string(Engine::Log::LevelName(level)) + " " + std::string(line));
        });
    }
    void TearDown() override {
        ContentTest::TearDown();
        Engine::Container::project().UnbindAll();
        Engine::Log::Unlisten(m_Listener);
    }
    /// Frames of the virtual clock's step, which moves real time too.
    void RunFrames(int count, float step = 0.02f) {
        loop.UseVirtualClock(step);
        for (int i = 0; i < count; ++i) loop.RunFrame(false);
    }
    size_t CountLines(std::string_view part) const {
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    std::vector<std::string> lines;

private:
    int m_Listener = 0;
};

}  // namespace FrameworkTests
