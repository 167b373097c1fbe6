#pragma once

namespace Engine {

/// Something that moves with the frame's animation step.
class Animated {
public:
    virtual void Advance(float deltaTime) = 0;
    /// Advances on unscaled time, for the UI.
    virtual bool usesUnscaledTime() const { return false; }

protected:
    ~Animated() = default;
};

/// Poses first, then effects, so that an effect placed on a bone this frame emits from there.
enum class AnimationStage : unsigned char { Poses, Effects };

/// Advances every live animator, clip player and particle system in the frame's animation phase, whether or
/// not anything is drawn, so that clip events, hit boxes and effects follow game time alone.
class AnimationSystem {
public:
    static void Add(Animated* animated, AnimationStage stage = AnimationStage::Poses);
    static void Remove(Animated* animated);
    /// Advances everything added; what is added meanwhile starts on the next frame.
    static void Step(float deltaTime, float unscaledDeltaTime);
    static int count(AnimationStage stage = AnimationStage::Poses);
};

}  // namespace Engine
