#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

/// Drives whole frames as the loop does: the clocks first, then every phase in order. The real clock is
/// virtual and moves with the frames. A test must leave no task waiting.
class FrameDriver : public testing::Test {
protected:
    void SetUp() override {
        Time::ResetForTests();
        Time::SetRealTimeSource([this] { return m_RealTime; });
    }
    void TearDown() override {
        RunFrame();
        EXPECT_EQ(detail::TaskScheduler::Instance().WaitingCount(), 0u) << "a task of this test still waits";
        Time::SetRealTimeSource({});
        Time::ResetForTests();
    }

    void RunFrame(float step = 0.1f) {
        Time::BeginFrame(step);
        m_RealTime += step;
        for (int phase = 0; phase < static_cast<int>(FramePhase::Count); ++phase) {
            m_Phase = static_cast<FramePhase>(phase);
            Frame::Run(m_Phase);
        }
    }
    void RunFrames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i) RunFrame(step);
    }
    /// The phase being run, for tests that check where a task resumed.
    FramePhase phase() const { return m_Phase; }

    double m_RealTime = 0;
    FramePhase m_Phase = FramePhase::Count;
};

/// Collects the error and exception lines logged while it lives.
class LogCapture {
public:
    LogCapture()
        : m_Id(Log::Listen([this](LogLevel level, std::string_view message) {
              if (level >= LogLevel::Error) m_Lines.emplace_back(message);
          })) {}
    ~LogCapture() { Log::Unlisten(m_Id); }
    const std::vector<std::string>& lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
    int m_Id;
};

}  // namespace Engine
