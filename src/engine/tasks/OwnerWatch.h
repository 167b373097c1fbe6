#pragma once

namespace Engine::detail {

class PromiseBase;

/// The bound tasks of the main loop that wait on something other than a frame wait: another task's end, a
/// lock, the wall clock. Such a wait may never end once its owner has gone (the dialog whose answer it awaits
/// went with the scene), and then nothing would ever resume the frame to end it; the frame, what it holds and
/// whatever waits on it would stay behind. Once a frame the scheduler ends those whose owner has gone, as
/// cancelled, as it does for frame waits. Main loop only.
class OwnerWatch {
public:
    static void Add(PromiseBase& promise);
    static void Remove(PromiseBase& promise);
    /// Stops every watched task whose owner has been destroyed. The task it awaited runs on.
    static void StopOrphans();
    /// Whether this task is the one being stopped for its owner's sake.
    static bool IsStopping(const PromiseBase& promise);
};

}  // namespace Engine::detail
