#pragma once
#include <vector>

namespace Engine {

/// Something that moves with the frame's animation step.
class Animated {
public:
    virtual void Advance(float deltaTime) = 0;

protected:
    ~Animated() = default;
};

/// Advances every live animator and clip player by the scaled frame time in the frame's animation phase,
/// whether or not anything is drawn, so that clip events and hit boxes follow game time alone.
class AnimationSystem {
public:
    static void Add(Animated* animated);
    static void Remove(Animated* animated);
    /// Advances everything added; what is added meanwhile starts on the next frame.
    static void Step(float deltaTime);
    static int count();
};

}  // namespace Engine
