#include "engine/core/Mathf.h"

namespace Engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // A paused frame must leave the state alone: the overshoot rule below would divide by the step.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    float output = target + (change + push) * decay;
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0;
    }
    return output;
}

}  // namespace Engine
