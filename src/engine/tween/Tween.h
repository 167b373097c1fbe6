#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValues.h"

namespace Engine {

class Object;
class AnimationCurve;

/// A handle to a running tween: a value driven from its current state to an end over time through its
/// owner's getter and setter. Every tween names its owner and dies with it, without touching it again.
/// Records are pooled; a handle to a killed or finished tween reads as inactive and ignores every call.
class Tween {
public:
    Tween() = default;

    /// Tweens a value from what the getter reads when the delay ends to `end` over `duration` seconds.
    template <class T, class Getter, class Setter>
    static Tween To(Object* owner, Getter getter, Setter setter, const T& end, float duration);
    /// Tweens one axis (0 = x, 1 = y) of a 2D value, leaving the other as it is at each step.
    template <class Getter, class Setter>
    static Tween ToAxis(Object* owner, Getter getter, Setter setter, int axis, float end, float duration);
    /// Swings a value about its start and back to it, `vibrato` times, each swing smaller; elasticity 0..1
    /// scales the swings past the start.
    template <class Getter, class Setter>
    static Tween Punch(Object* owner, Getter getter, Setter setter, const Vector3& strength, float duration,
                       int vibrato = 10, float elasticity = 1);
    /// The same for a rotation, with the strength in Euler degrees.
    template <class Getter, class Setter>
    static Tween PunchRotation(Object* owner, Getter getter, Setter setter, const Vector3& degrees, float duration,
                               int vibrato = 10, float elasticity = 1);
    /// Jitters a value about its start and settles back on it; randomness 0..180 is how far each jolt may
    /// stray from the opposite of the one before.
    template <class Getter, class Setter>
    static Tween Shake(Object* owner, Getter getter, Setter setter, const Vector3& strength, float duration,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true);
    template <class Getter, class Setter>
    static Tween ShakeRotation(Object* owner, Getter getter, Setter setter, const Vector3& degrees, float duration,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    /// Moves a point to `end` in `jumps` arcs of height `power` along y.
    template <class Getter, class Setter>
    static Tween Jump(Object* owner, Getter getter, Setter setter, const Vector3& end, float power, int jumps,
                      float duration);
    /// Calls `action` once after `seconds`; real time by default, so it runs on while the game is paused.
    static Tween DelayedCall(float seconds, std::function<void()> action, Object* owner, bool ignoreTimeScale = true);

    Tween& SetEase(Ease ease);
    /// Overshoot for the Back family, amplitude for Elastic, number of flashes for Flash.
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(Ease ease, float amplitude, float period);
    /// Follows a curve over 0..1; its values may leave 0..1.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    /// A negative count repeats without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetId(int id);
    /// With autoKill off, a finished tween stays to be restarted or played backwards by Goto.
    Tween& SetAutoKill(bool autoKill);
    /// The end is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Runs from the given end value back to the current one.
    Tween& From();
    Tween& OnStart(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    /// After every loop, the last included.
    Tween& OnStepComplete(std::function<void()> action);
    /// Adds to the step callback instead of replacing it: one that another owner set runs first.
    Tween& AddOnStepComplete(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    Tween& OnKill(std::function<void()> action);

    /// Stops the tween where it is; with `complete`, jumps to the end first (raising OnComplete).
    void Kill(bool complete = false);
    /// Jumps to the end of all loops (for endless loops, of the current one) and finishes.
    void Complete(bool withCallbacks = true);
    void Pause();
    void Play();
    /// Back to the start values and playing; the delay runs again when asked.
    void Restart(bool includeDelay = true);
    /// Puts the tween at a time past its delay, over all loops.
    void Goto(float time, bool andPlay = false);

    bool IsActive() const;
    bool IsComplete() const;
    bool IsPlaying() const;
    float Elapsed() const;
    /// One loop's duration, or all loops' (infinity for endless ones).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    int id() const;

    bool operator==(const Tween& other) const { return m_Core == other.m_Core && m_Life == other.m_Life; }
    explicit operator bool() const { return IsActive(); }

protected:
    friend class Sequence;
    friend class Tweens;
    explicit Tween(detail::TweenCore* core) : m_Core(core), m_Life(core ? core->life : 0) {}
    detail::TweenCore* Live() const { return m_Core && m_Core->Alive(m_Life) ? m_Core : nullptr; }

    static detail::TweenCore& Acquire(Object* owner, detail::TweenKind kind);
    template <class T, class Getter, class Setter>
    static detail::TweenCore& AcquireValue(Object* owner, Getter& getter, Setter& setter, detail::ValueKind kind,
                                           float duration);
    /// Punches and shakes: a strength about the start value, in units or Euler degrees.
    template <class T, class Getter, class Setter>
    static Tween Wobble(Object* owner, Getter& getter, Setter& setter, detail::ValueKind kind, const Vector3& strength,
                        float duration, int vibrato, float elasticity, float randomness, bool fadeOut);

    detail::TweenCore* m_Core = nullptr;
    uint32_t m_Life = 0;
};

template <class T, class Getter, class Setter>
detail::TweenCore& Tween::AcquireValue(Object* owner, Getter& getter, Setter& setter, detail::ValueKind kind,
                                       float duration) {
    detail::TweenCore& core = Acquire(owner, detail::TweenKind::Value);
    core.valueKind = kind;
    core.components = TweenValue<T>::components;
    core.duration = duration;
    // The wrappers hold the caller's callables themselves, so small lambdas stay inside the function objects.
    core.read = [getter = std::move(getter)](float* out) { TweenValue<T>::Split(getter(), out); };
    core.write = [setter = std::move(setter)](const float* in) { setter(TweenValue<T>::Join(in)); };
    return core;
}

template <class T, class Getter, class Setter>
Tween Tween::To(Object* owner, Getter getter, Setter setter, const T& end, float duration) {
    constexpr bool rotation = std::is_same_v<T, Quaternion>;
    detail::TweenCore& core = AcquireValue<T>(
        owner, getter, setter, rotation ? detail::ValueKind::Rotation : detail::ValueKind::Components, duration);
    TweenValue<T>::Split(end, core.end);
    return Tween(&core);
}

template <class Getter, class Setter>
Tween Tween::ToAxis(Object* owner, Getter getter, Setter setter, int axis, float end, float duration) {
    axis = axis == 0 ? 0 : 1;
    auto readAxis = [getter, axis] { return getter()[axis]; };
    auto writeAxis = [getter, setter, axis](float value) {
        Vector2 current = getter();
        current[axis] = value;
        setter(current);
    };
    return To<float>(owner, std::move(readAxis), std::move(writeAxis), end, duration);
}

template <class T, class Getter, class Setter>
Tween Tween::Wobble(Object* owner, Getter& getter, Setter& setter, detail::ValueKind kind, const Vector3& strength,
                    float duration, int vibrato, float elasticity, float randomness, bool fadeOut) {
    detail::TweenCore& core = AcquireValue<T>(owner, getter, setter, kind, duration);
    TweenValue<Vector3>::Split(strength, core.end);
    core.vibrato = static_cast<float>(vibrato);
    core.elasticity = elasticity;
    core.randomness = randomness;
    core.fadeOut = fadeOut;
    return Tween(&core);
}

template <class Getter, class Setter>
Tween Tween::Punch(Object* owner, Getter getter, Setter setter, const Vector3& strength, float duration, int vibrato,
                   float elasticity) {
    return Wobble<Vector3>(owner, getter, setter, detail::ValueKind::Punch, strength, duration, vibrato, elasticity, 0,
                           true);
}

template <class Getter, class Setter>
Tween Tween::PunchRotation(Object* owner, Getter getter, Setter setter, const Vector3& degrees, float duration,
                           int vibrato, float elasticity) {
    return Wobble<Quaternion>(owner, getter, setter, detail::ValueKind::PunchRotation, degrees, duration, vibrato,
                              elasticity, 0, true);
}

template <class Getter, class Setter>
Tween Tween::Shake(Object* owner, Getter getter, Setter setter, const Vector3& strength, float duration, int vibrato,
                   float randomness, bool fadeOut) {
    return Wobble<Vector3>(owner, getter, setter, detail::ValueKind::Shake, strength, duration, vibrato, 1, randomness,
                           fadeOut);
}

template <class Getter, class Setter>
Tween Tween::ShakeRotation(Object* owner, Getter getter, Setter setter, const Vector3& degrees, float duration,
                           int vibrato, float randomness, bool fadeOut) {
    return Wobble<Quaternion>(owner, getter, setter, detail::ValueKind::ShakeRotation, degrees, duration, vibrato, 1,
                              randomness, fadeOut);
}

template <class Getter, class Setter>
Tween Tween::Jump(Object* owner, Getter getter, Setter setter, const Vector3& end, float power, int jumps,
                  float duration) {
    detail::TweenCore& core = AcquireValue<Vector3>(owner, getter, setter, detail::ValueKind::Jump, duration);
    TweenValue<Vector3>::Split(end, core.end);
    core.jumpPower = power;
    core.jumps = jumps < 1 ? 1 : jumps;
    return Tween(&core);
}

}  // namespace Engine
