#pragma once
// The pooled record behind every tween handle. Only the tween library reads it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// How a tween repeats: from the start each time, or forwards and backwards in turn.
enum class LoopType : uint8_t { Restart, Yoyo };

/// Which frame step advances a tween: the normal update, the late update, or only the caller.
enum class UpdateType : uint8_t { Normal, Late, Manual };

namespace detail {

enum class TweenKind : uint8_t { Value, Sequence, Call };
enum class ValueKind : uint8_t { Components, Rotation, Punch, PunchRotation, Shake, ShakeRotation, Jump };

struct TweenCore;

/// One entry of a sequence's timeline: a child tween or a callback, placed at a time.
struct SequenceItem {
    float start = 0;
    TweenCore* child = nullptr;
    uint32_t childLife = 0;
    std::function<void()> callback;
};

/// The state of one tween. Records are pooled: `life` grows each time a record is killed, so that handles
/// to an earlier use read as inactive.
struct TweenCore {
    uint32_t life = 1;
    bool inUse = false;
    bool killed = false;
    TweenKind kind = TweenKind::Value;
    Weak<Object> target;
    int id = 0;

    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    EaseShape ease;
    AnimationCurve curve;
    UpdateType update = UpdateType::Normal;
    bool unscaled = false;
    bool autoKill = true;

    bool playing = true;
    bool waiting = true;   // in its delay
    bool started = false;  // start values read, OnStart raised
    bool complete = false;
    bool silent = false;  // callbacks suppressed while completing without them
    float delayElapsed = 0;
    double elapsed = 0;  // since the delay ended, over all loops
    int completedLoops = 0;
    TweenCore* parent = nullptr;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Value tweens: components of the value, read and written through the owner's getter and setter.
    ValueKind valueKind = ValueKind::Components;
    int components = 0;
    bool from = false;
    bool relative = false;
    float start[4] = {};
    float end[4] = {};
    float vibrato = 10, elasticity = 1, randomness = 90, jumpPower = 0;
    int jumps = 1;
    uint32_t seed = 0;
    bool fadeOut = true;
    std::function<void(float*)> read;
    std::function<void(const float*)> write;

    // Sequences.
    std::vector<SequenceItem> items;
    float sequenceDuration = 0;
    float sequenceLocal = -1;  // the timeline position last rendered; callbacks fire when it is passed

    bool Alive(uint32_t expectedLife) const { return inUse && !killed && life == expectedLife; }
};

}  // namespace detail
}  // namespace Engine
