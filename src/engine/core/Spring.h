#pragma once

namespace Engine {

/// A damped spring that pulls a value towards a target, for bouncy cameras and interface motion. The caller
/// keeps the velocity. Steps are semi-implicit, so they stay stable at frame-sized steps; a step of 0 is a no-op.
struct Spring {
    float stiffness = 100;
    float damping = 10;

    template <class T>
    T Step(T value, T& velocity, const T& target, float deltaTime) const {
        if (!(deltaTime > 0)) return value;
        velocity = velocity + ((target - value) * stiffness - velocity * damping) * deltaTime;
        return value + velocity * deltaTime;
    }
};

}  // namespace Engine
