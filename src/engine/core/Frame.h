#pragma once
#include <cstdint>
#include <functional>

namespace Engine {

/// The steps of one frame, in the order the frame loop runs them. Fixed and Physics run zero or more times
/// a frame, as many fixed steps as the scaled clock allows.
enum class FramePhase : uint8_t {
    Input,         // touches and keys of this frame are read
    Fixed,         // fixed-step game logic
    Physics,       // the physics step, then contacts and triggers are delivered
    AfterPhysics,  // waits for "after physics" resume
    Update,        // components' update
    Routines,      // tasks and routines waiting on the frame resume
    Animation,     // poses, clip events and hit boxes advance
    LateUpdate,    // components' late update, then late tweens
    Render,        // drawing, only when a picture is wanted
    EndOfFrame,    // waits for "end of frame" resume
    Count
};

/// Lets each system put its work into the frame without the loop knowing it: the physics world adds its
/// step to Physics, the scheduler its resumes to Routines. Within a phase, lower order runs first.
class Frame {
public:
    using Step = std::function<void()>;
    /// Returns an id for `Remove`.
    static int Add(FramePhase phase, Step step, int order = 0);
    static void Remove(int id);
    /// Runs every step of a phase; a step that throws is logged and the others go on.
    static void Run(FramePhase phase);
};

}  // namespace Engine
