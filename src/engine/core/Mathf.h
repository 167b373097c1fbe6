#pragma once
#include <cmath>
#include <limits>

namespace Engine {

/// Scalar helpers shared by gameplay, tweens and the interface. Angles are in degrees.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = std::numeric_limits<float>::epsilon();

    static float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
    static int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
    static float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
    /// Where value lies between from and to, 0..1; 0 when the two are equal.
    static float InverseLerp(float from, float to, float value) {
        return from == to ? 0.0f : Clamp01((value - from) / (to - from));
    }
    static float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }
    /// Wraps t into 0..length, also for negative t.
    static float Repeat(float t, float length) {
        if (length <= 0) return 0;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    /// Runs back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    /// The shortest turn from current to target, -180..180.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    /// Equal within a relative tolerance, or a few float steps near zero.
    static bool Approximately(float a, float b) {
        const float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
    }

    /// Moves towards a target like a critically damped spring that reaches it in about smoothTime seconds,
    /// never faster than maxSpeed. `velocity` is the caller's state. A step of 0 seconds changes nothing.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = std::numeric_limits<float>::infinity());
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                                 float maxSpeed = std::numeric_limits<float>::infinity()) {
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
    }
};

}  // namespace Engine
