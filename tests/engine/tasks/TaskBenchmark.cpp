#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

// The benchmark counts heap allocations with a replaced operator new, which only counts while it runs.
// Sanitizers bring their own allocator, so there it is left alone and allocations are not counted.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELVO_SANITIZED 1
#endif
#endif

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<int64_t> g_Allocations{0};
}  // namespace

#ifndef KELVO_SANITIZED
void* operator new(std::size_t size) {
    if (g_Counting.load(std::memory_order_relaxed)) g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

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
        RunFrames(10);
        g_Counting = true;
#ifndef KELVO_SANITIZED
        // The counter must see an allocation, or its zero below would mean nothing.
        int* volatile probe = new int(1);
        delete probe;
        ASSERT_EQ(g_Allocations.exchange(0), 1);
#endif
        const auto start = std::chrono::steady_clock::now();
        RunFrames(frames);
        const auto end = std::chrono::steady_clock::now();
        g_Counting = false;
        const double ms = std::chrono::duration<double, std::milli>(end - start).count() / frames;
        const double allocations = static_cast<double>(g_Allocations.load()) / frames;
        std::printf("%s: %.4f ms a frame, %.2f allocations a frame\n", name, ms, allocations);
        RecordProperty(std::string(name) + "_frame_ms", std::to_string(ms));
#ifndef KELVO_SANITIZED
        EXPECT_EQ(g_Allocations.load(), 0);
#endif
    }
};

TEST_F(TaskBench, DISABLED_TenThousandWaitingTasks) {
    bool stop = false;
    std::vector<Task<>> tasks;
    tasks.reserve(20000);
    for (int i = 0; i < 10000; ++i) tasks.push_back(EveryFrame(&stop));
    Measure("10000 tasks resumed every frame", 200);
    stop = true;
    RunFrame();
    stop = false;
    tasks.clear();
    for (int i = 0; i < 10000; ++i) tasks.push_back(Patient(&stop));
    Measure("10000 tasks on a long delay", 200);
    stop = true;
    for (const Task<>& task : tasks) task.Stop();
}

}  // namespace
}  // namespace Engine
