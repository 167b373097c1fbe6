/*
 * Queues work from other threads under a mutex and runs it on the main loop in a step registered
 * with the frame. Two vectors take turns, one filling while the other runs.
 */
#include "engine/tasks/MainThread.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> incoming, running;
};

// Built on first use, so posting works even during static initialisation.
Posted& ThePosted() {
    static Posted posted;
    return posted;
}

// Static initialisation runs on the thread that will run main.
const std::thread::id g_MainId = std::this_thread::get_id();
const int g_Step = Frame::Add(FramePhase::Routines, [] { MainThread::RunPosted(); }, -20);
}  // namespace

void MainThread::Post(std::function<void()> work) {
    Posted& posted = ThePosted();
    std::lock_guard lock(posted.mutex);
    posted.incoming.push_back(std::move(work));
}

bool MainThread::IsCurrent() { return std::this_thread::get_id() == g_MainId; }

void MainThread::RunPosted() {
    (void)g_Step;
    Posted& posted = ThePosted();
    {
        std::lock_guard lock(posted.mutex);
        // Only the swap needs the lock; work that runs afterwards can post without deadlocking.
        std::swap(posted.incoming, posted.running);
    }
    // Work posted by this work waits for the next pass.
    for (auto& work : posted.running) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Exception(error, "work posted to the main loop");
        } catch (...) {
            Log::Error("#Tasks# work posted to the main loop failed with an unknown error");
        }
    }
    // Must be empty before the next swap, or finished work would return to the incoming side.
    posted.running.clear();
}

}  // namespace Engine
