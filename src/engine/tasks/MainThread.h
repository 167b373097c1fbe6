#pragma once
#include <functional>

namespace Engine {

/// The main loop's door for other threads: work posted from any thread runs on the main loop at the start
/// of the next FramePhase::Routines, in the order it was posted.
class MainThread {
public:
    static void Post(std::function<void()> work);
    static bool IsCurrent();
    /// Runs what has been posted so far; the frame does it, tests may too.
    static void RunPosted();
};

}  // namespace Engine
