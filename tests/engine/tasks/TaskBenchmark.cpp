/*
 * Measures what ten thousand waiting tasks cost a frame, in time and in heap allocations. One
 * batch resumes on every frame and the other sleeps through the whole run, so the two figures
 * separate the cost of resuming from the cost of waiting. Time is only printed and recorded, but
 * an allocation in a measured frame fails the test when the counter is active.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/AllocationCounter.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace Engine {
namespace {

Task<> EveryFrame(const bool* stop) {
    while (!*stop) co_await Wait::NextFrame();
}

Task<> Patient(const bool* stop) {
    while (!*stop) co_await Wait::Seconds(1000, {});
}

class TaskBench : public FrameDriver {
protected:
    /// Milliseconds and allocations per frame, over `frames` steady frames.
    void Measure(const char* name, int frames) {
        // These frames go unmeasured, so allocations made while the tasks settle are not charged
        // to the steady ones.
        RunFrames(10);
        if (AllocationCounter::counting()) {
            // The counter must see an allocation, or its zero below would mean nothing.
            AllocationCounter::Start();
            // The compiler may remove an unused new and delete pair. Storing the pointer in a
            // volatile variable keeps the allocation real.
            int* volatile probe = new int(1);
            delete probe;
            ASSERT_EQ(AllocationCounter::Stop(), 1);
        }
        AllocationCounter::Start();
        const auto start = std::chrono::steady_clock::now();
        RunFrames(frames);
        const auto end = std::chrono::steady_clock::now();
        const int64_t allocated = AllocationCounter::Stop();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count() / frames;
        const double allocations = static_cast<double>(allocated) / frames;
        std::printf("%s: %.4f ms a frame, %.2f allocations a frame\n", name, ms, allocations);
        RecordProperty(std::string(name) + "_frame_ms", std::to_string(ms));
        if (AllocationCounter::counting()) EXPECT_EQ(allocated, 0);
    }
};

TEST_F(TaskBench, DISABLED_TenThousandWaitingTasks) {
    bool stop = false;
    std::vector<Task<>> tasks;
    tasks.reserve(20000);
    for (int i = 0; i < 10000; ++i) tasks.push_back(EveryFrame(&stop));
    Measure("10000 tasks resumed every frame", 200);
    stop = true;
    // The loops read the flag only when resumed, so a frame must pass before it is reset for the
    // next batch.
    RunFrame();
    stop = false;
    tasks.clear();
    for (int i = 0; i < 10000; ++i) tasks.push_back(Patient(&stop));
    Measure("10000 tasks on a long delay", 200);
    stop = true;
    // These tasks would not look at the flag until their long delay ended, so they are stopped
    // directly.
    for (const Task<>& task : tasks) task.Stop();
}

}  // namespace
}  // namespace Engine
