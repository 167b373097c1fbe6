/*
 * Moves pooled tweens through time and writes their values. Update takes each due tween through
 * Advance, which spends the delay, calls Begin once to read the start value, and hands the elapsed
 * time to Render. Render closes finished loops and goes through ApplyAt to ApplyValue for a value,
 * or to RenderSequence, which places its children by calling Render on them in turn. A callback
 * can kill a tween in the middle of this, so methods remember its life and stop once Alive fails.
 * Killed records stay in place until the outermost Busy ends, when Collect recycles them.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Vectors.h"
#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"

namespace Engine::detail {

namespace {
// A damped swing that starts and ends at 0; elasticity scales the swings to the other side.
float PunchWave(float t, float vibrato, float elasticity) {
    // With vibrato 10, t = 0.05 gives a sine of 1 and a result of 0.95; t = 0.15 gives -0.85 times
    // the elasticity. The factor 1 - t brings the swing to 0 at the end even for a fractional
    // vibrato.
    const float wave = std::sin(t * std::max(1.0f, vibrato) * Mathf::PI) * (1 - t);
    return wave < 0 ? wave * elasticity : wave;
}

uint32_t MixBits(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Depends on the seed and knot alone, so a shake can be rendered at any time, forwards or
// backwards, and gives the same path without storing its knots.
Vector3 HashedDirection(uint32_t seed, int knot) {
    uint32_t h = MixBits(seed * 0x9E3779B9u + static_cast<uint32_t>(knot) * 0x85EBCA6Bu);
    Vector3 v;
    for (int axis = 0; axis < 3; ++axis) {
        h = MixBits(h + 0x632BE5ABu);
        // The top 24 bits divided by 2^23 lie in [0, 2), so each axis falls in [-1, 1).
        v[axis] = static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    const float length = glm::length(v);
    // A vector too short to normalize reliably is replaced by the x axis.
    return length > 1e-3f ? v / length : Vector3(1, 0, 0);
}

// Knots of a shake: zero at both ends, alternating about the start in between, each a little off the
// opposite of the one before by the randomness, and fading when asked.
Vector3 ShakeKnot(const TweenCore& core, int knot, int knots) {
    if (knot <= 0 || knot >= knots) return Vector3(0);
    const Vector3 base = HashedDirection(core.seed, 0) * (knot % 2 == 0 ? -1.0f : 1.0f);
    // Randomness 0 keeps strict alternation along one line, 90 blends base and hashed direction
    // equally, and 180 uses the hashed direction alone.
    const float stray = Mathf::Clamp01(core.randomness / 180.0f);
    Vector3 direction = Vectors::Normalize(base * (1 - stray) + HashedDirection(core.seed, knot) * stray);
    if (direction == Vector3(0)) direction = base;
    const float fade = core.fadeOut ? 1.0f - static_cast<float>(knot) / static_cast<float>(knots) : 1.0f;
    return direction * fade;
}

Vector3 ShakeOffset(const TweenCore& core, float t) {
    // At least two intervals are needed: with one, both knots would be the zero ends and nothing
    // would move.
    const int knots = std::max(2, static_cast<int>(std::lround(core.vibrato)));
    const float x = Mathf::Clamp01(t) * static_cast<float>(knots);
    // At t = 1 with 10 knots, x is 10 and the knot is held at 9, so the blend factor becomes 1 and
    // lands on the zero knot 10.
    const int knot = std::min(knots - 1, static_cast<int>(x));
    return Vectors::LerpUnclamped(ShakeKnot(core, knot, knots), ShakeKnot(core, knot + 1, knots),
                                  x - static_cast<float>(knot));
}

Vector3 EndVector(const TweenCore& core) { return TweenValue<Vector3>::Join(core.end); }

enum class ChildStage : uint8_t { Ahead, Over, Running };

// The moment the delay ends counts as Running, the moment the tween ends as Over; a child of zero
// length therefore goes straight from Ahead to Over.
ChildStage StageOf(const TweenCore& child, float childTime) {
    if (childTime < child.delay) return ChildStage::Ahead;
    if (childTime >= child.delay + TweenRunner::FullDuration(child)) return ChildStage::Over;
    return ChildStage::Running;
}
}  // namespace

TweenRunner& TweenRunner::Get() {
    static TweenRunner runner;
    return runner;
}

TweenCore& TweenRunner::Acquire(Object* owner, TweenKind kind) {
    if (!owner) ThrowNullReference("the owner of a tween");
    Tweens::Install();
    TweenCore* core;
    if (m_Free.empty()) {
        // A deque does not move its elements when it grows at the end, so the record pointers held
        // in the lists, parents and sequence items stay valid.
        core = &m_Pool.emplace_back();
    } else {
        core = m_Free.back();
        m_Free.pop_back();
    }
    core->inUse = true;
    core->killed = false;
    core->kind = kind;
    core->target = Weak<Object>(owner);
    core->seed = m_NextSeed++;
    m_Running.push_back(core);
    return *core;
}

void TweenRunner::Reset(TweenCore& core) {
    // The life must outlast the reset: starting again from 1 would let a handle to an earlier use
    // match the record's new one.
    const uint32_t life = core.life;
    std::vector<SequenceItem> keptItems = std::move(core.items);
    keptItems.clear();
    core = TweenCore();
    core.life = life;
    // The timeline keeps its capacity, so a reused sequence appends without allocating.
    core.items = std::move(keptItems);
}

void TweenRunner::Collect() {
    if (!m_Unlisted) return;
    m_Unlisted = false;
    // The list is filtered before the records are reset, because Reset clears the very flags
    // tested here. Otherwise a recycled record would stay listed and be listed a second time by
    // Acquire.
    std::erase_if(m_Running, [](TweenCore* core) { return core->killed || core->parent; });
    for (TweenCore* core : m_Killed) {
        Reset(*core);
        m_Free.push_back(core);
    }
    m_Killed.clear();
}

// Returns whether the tween outlived the callback; callers must stop on false. A standard
// exception is logged and the tween goes on. The callers run under a Busy, so a callback that
// kills its own tween does not destroy the function being executed.
bool TweenRunner::Raise(TweenCore& core, const std::function<void()>& action) {
    const uint32_t life = core.life;
    if (action && !core.silent) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Exception(error, "a tween callback");
        }
    }
    return core.Alive(life);
}

// On true the caller must return without touching the record: if no Busy is held outside, the one
// inside Kill has already recycled it.
bool TweenRunner::TargetGone(TweenCore& core) {
    if (core.target.Alive()) return false;
    // The owner has died: end quietly, for every callback would be about it.
    core.silent = true;
    Kill(core);
    return true;
}

void TweenRunner::Kill(TweenCore& core) {
    if (!core.inUse || core.killed) return;
    Busy busy;
    // Marked dead before onKill runs, so a kill from inside that callback returns at once and
    // handles already read as inactive.
    core.killed = true;
    ++core.life;
    m_Killed.push_back(&core);
    m_Unlisted = true;
    if (!core.silent && core.target.Alive() && core.onKill) {
        try {
            core.onKill();
        } catch (const std::exception& error) {
            Log::Exception(error, "a tween's kill callback");
        }
    }
    for (SequenceItem& item : core.items)
        if (item.child && item.child->Alive(item.childLife)) {
            // Children end with their sequence but do not raise their own onKill. The life check
            // above passes over a child whose record was killed earlier and may now serve another
            // tween.
            item.child->silent = true;
            Kill(*item.child);
        }
}

// Covers the loops but not the delay: 0.5 seconds with 3 loops gives 1.5. A loop count of 0 is
// treated as 1, and an endless tween of zero length gives 0 rather than infinity.
double TweenRunner::FullDuration(const TweenCore& core) {
    const double one = core.kind == TweenKind::Sequence ? core.sequenceDuration : core.duration;
    if (core.loops < 0) return one <= 0 ? 0 : std::numeric_limits<double>::infinity();
    return one * std::max(1, core.loops);
}

void TweenRunner::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    Busy busy;
    // The count is taken once, so tweens created by callbacks during this pass wait for a later
    // one. Nothing is erased while Busy is held, so the indices stay valid.
    const size_t count = m_Running.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& core = *m_Running[i];
        if (core.killed || core.parent || core.update != type || !core.playing) continue;
        Advance(core, core.unscaled ? unscaledDeltaTime : deltaTime);
    }
}

void TweenRunner::Advance(TweenCore& core, float step) {
    if (TargetGone(core)) return;
    const uint32_t life = core.life;
    if (core.waiting) {
        core.delayElapsed += step;
        if (core.delayElapsed < core.delay) return;
        // Time beyond the delay is carried into the tween: a delay of 0.5 with 0.48 elapsed and a
        // step of 0.05 leaves 0.03 to play now.
        step = core.delayElapsed - core.delay;
        core.delayElapsed = core.delay;
        core.waiting = false;
    }
    if (!core.started) {
        Begin(core);
        if (!core.Alive(life)) return;
    }
    core.elapsed += step;
    if (Render(core, core.elapsed) && core.complete && core.autoKill) Kill(core);
}

void TweenRunner::Begin(TweenCore& core) {
    // Set before onStart is raised, so a callback that completes or seeks this tween does not
    // begin it again.
    core.started = true;
    if (core.kind == TweenKind::Value) CaptureStart(core);
    core.sequenceLocal = -1;
    Raise(core, core.onStart);
}

// Must run once per use, since it overwrites the end it was given. With a current value of 2 and
// an end of 5, a plain tween runs 2 to 5, a relative one 2 to 7, and a relative one with from set
// 7 to 2.
void TweenRunner::CaptureStart(TweenCore& core) {
    if (TargetGone(core)) return;
    float current[4] = {};
    core.read(current);
    const bool rotation = core.valueKind == ValueKind::Rotation;
    if (core.valueKind == ValueKind::Components || rotation) {
        float given[4];
        std::copy(core.end, core.end + 4, given);
        if (core.relative) {
            if (rotation) {
                TweenValue<Quaternion>::Split(
                    TweenValue<Quaternion>::Join(current) * TweenValue<Quaternion>::Join(given), given);
            } else {
                for (int i = 0; i < core.components; ++i) given[i] += current[i];
            }
        }
        const float* startValue = core.from ? given : current;
        const float* endValue = core.from ? current : given;
        std::copy(startValue, startValue + 4, core.start);
        std::copy(endValue, endValue + 4, core.end);
    } else {
        // Here the end stays as given: for punches and shakes it is the strength by axis, for a
        // jump the landing point.
        std::copy(current, current + 4, core.start);
    }
}

// Returns false once the tween has died on the way. Example: 1 second, 3 loops, time 2.25 gives
// two closed loops and position 0.25; time 3 is finished, and the third loop is closed below at
// its end.
bool TweenRunner::Render(TweenCore& core, double time) {
    const uint32_t life = core.life;
    const float one = core.kind == TweenKind::Sequence ? core.sequenceDuration : core.duration;
    const int loops = core.loops == 0 ? 1 : core.loops;
    bool finished;
    int loopsDone;
    float position;
    if (one <= 0) {
        finished = true;
        loopsDone = loops < 0 ? 1 : loops;
        position = 0;
    } else {
        const double total = FullDuration(core);
        finished = time >= total;
        loopsDone = finished ? loops : static_cast<int>(std::floor(time / one));
        position = finished ? one : static_cast<float>(time - static_cast<double>(loopsDone) * one);
    }
    const bool yoyo = core.loopType == LoopType::Yoyo;
    // Moving back in time lowers the count without raising callbacks, so the loops report again
    // when they are passed anew.
    if (loopsDone < core.completedLoops) core.completedLoops = loopsDone;
    while (core.completedLoops < loopsDone) {
        // Close the loop that has just ended at its end, so that every loop callback sees the loop's end value.
        ApplyAt(core, one, yoyo && core.completedLoops % 2 == 1);
        if (!core.Alive(life)) return false;
        ++core.completedLoops;
        if (!Raise(core, core.onStepComplete)) return false;
        // A loop that will run forwards starts before time 0, so that callbacks placed at 0 fire
        // again. Before a backwards loop the position stays at the end.
        if (core.kind == TweenKind::Sequence && !(yoyo && core.completedLoops % 2 == 1)) core.sequenceLocal = -1;
    }
    if (!finished) {
        ApplyAt(core, position, yoyo && loopsDone % 2 == 1);
        if (!core.Alive(life)) return false;
    }
    if (!Raise(core, core.onUpdate)) return false;
    if (finished && !core.complete) {
        core.complete = true;
        if (!Raise(core, core.onComplete)) return false;
    }
    // Seeking back before the end re-arms onComplete.
    if (!finished) core.complete = false;
    return true;
}

void TweenRunner::ApplyAt(TweenCore& core, float position, bool backwards) {
    if (core.kind == TweenKind::Call) return;
    if (core.kind == TweenKind::Sequence) {
        RenderSequence(core, backwards ? core.sequenceDuration - position : position);
        return;
    }
    float t = core.duration > 0 ? position / core.duration : 1.0f;
    // The time is mirrored before easing, so a backwards loop retraces the same curve: what showed
    // at 0.3 shows again at 0.7.
    if (backwards) t = 1 - t;
    ApplyValue(core, t);
}

void TweenRunner::ApplyValue(TweenCore& core, float t) {
    if (TargetGone(core)) return;
    float out[4] = {};
    std::copy(core.start, core.start + 4, out);
    switch (core.valueKind) {
        case ValueKind::Components: {
            const float e = Eases::Evaluate(core.ease, t, defaultEase);
            for (int i = 0; i < core.components; ++i) out[i] = core.start[i] + (core.end[i] - core.start[i]) * e;
            break;
        }
        case ValueKind::Rotation: {
            const float e = Eases::Evaluate(core.ease, t, defaultEase);
            TweenValue<Quaternion>::Split(Quaternions::SlerpUnclamped(TweenValue<Quaternion>::Join(core.start),
                                                                      TweenValue<Quaternion>::Join(core.end), e),
                                          out);
            break;
        }
        case ValueKind::Punch: {
            const float wave = PunchWave(t, core.vibrato, core.elasticity);
            for (int i = 0; i < 3; ++i) out[i] = core.start[i] + core.end[i] * wave;
            break;
        }
        case ValueKind::PunchRotation: {
            const Vector3 angles = EndVector(core) * PunchWave(t, core.vibrato, core.elasticity);
            TweenValue<Quaternion>::Split(TweenValue<Quaternion>::Join(core.start) * Quaternions::Euler(angles), out);
            break;
        }
        case ValueKind::Shake: {
            const Vector3 offset = ShakeOffset(core, t) * EndVector(core);
            for (int i = 0; i < 3; ++i) out[i] = core.start[i] + offset[i];
            break;
        }
        case ValueKind::ShakeRotation: {
            const Vector3 angles = ShakeOffset(core, t) * EndVector(core);
            TweenValue<Quaternion>::Split(TweenValue<Quaternion>::Join(core.start) * Quaternions::Euler(angles), out);
            break;
        }
        case ValueKind::Jump: {
            const float e = Eases::Evaluate(core.ease, t, defaultEase);
            for (int i = 0; i < 3; ++i) out[i] = core.start[i] + (core.end[i] - core.start[i]) * e;
            // The arc follows plain time while the path follows the ease. With 2 jumps it peaks at
            // t = 0.25 and 0.75 and touches down at 0.5 and 1.
            const float arc = std::fabs(std::sin(Mathf::Clamp01(t) * Mathf::PI * static_cast<float>(core.jumps)));
            out[1] += core.jumpPower * arc;
            break;
        }
    }
    core.write(out);
}

void TweenRunner::RenderSequence(TweenCore& core, float local) {
    const uint32_t life = core.life;
    const float before = core.sequenceLocal;
    core.sequenceLocal = local;
    // Callbacks fire only while moving forwards, in list order and before the children are placed.
    // Going from 1.0 to 1.5 fires one at 1.5 but not one at 1.0, which fired on arrival there.
    if (local >= before) {
        for (size_t i = 0; i < core.items.size(); ++i) {
            const SequenceItem& item = core.items[i];
            const bool passed = item.start > before && item.start <= local;
            const bool atStart = item.start == 0 && before < 0;
            if (!item.child && (passed || atStart) && !Raise(core, core.items[i].callback)) return;
        }
    }
    // Children that share a value must leave the right one on it: those not reached yet are rewound first,
    // the earliest last; then those already over, the latest last; then the ones running now.
    for (ChildStage stage : {ChildStage::Ahead, ChildStage::Over, ChildStage::Running}) {
        const size_t count = core.items.size();
        for (size_t n = 0; n < count; ++n) {
            SequenceItem& item = core.items[stage == ChildStage::Ahead ? count - 1 - n : n];
            if (!item.child || !item.child->Alive(item.childLife)) continue;
            const float childTime = local - item.start;
            if (StageOf(*item.child, childTime) != stage) continue;
            PlaceChild(*item.child, childTime);
            if (!core.Alive(life)) return;
        }
    }
}

void TweenRunner::PlaceChild(TweenCore& child, float childTime) {
    if (childTime < child.delay) {
        // A child not yet reached is left alone, so its start value is read when its turn comes,
        // after children already over have written theirs. One that had started is put back to its
        // beginning.
        if (!child.started) return;
        childTime = child.delay;
    }
    const uint32_t life = child.life;
    if (!child.started) {
        Begin(child);
        if (!child.Alive(life)) return;
    }
    // With the sequence at 2.5, a child placed at 1 with delay 0.5 stands at 1.0 of its own time.
    const double inner = std::min<double>(childTime - child.delay, FullDuration(child));
    child.elapsed = inner;
    Render(child, inner);
}

void TweenRunner::Complete(TweenCore& core, bool withCallbacks) {
    if (!core.Alive(core.life) || TargetGone(core)) return;
    Busy busy;
    const uint32_t life = core.life;
    core.silent = !withCallbacks;
    core.waiting = false;
    if (!core.started) Begin(core);
    if (!core.Alive(life)) return;
    // An endless tween ends with its current loop: after 4 closed loops it becomes a tween of 5.
    if (core.loops < 0) core.loops = core.completedLoops + 1;
    core.elapsed = FullDuration(core);
    const bool rendered = Render(core, core.elapsed);
    if (!core.Alive(life)) return;
    // Lifted before the kill, so onKill is raised even when the completion itself was silent.
    core.silent = false;
    if (rendered && core.autoKill && !core.parent) Kill(core);
}

void TweenRunner::Restart(TweenCore& core, bool includeDelay) {
    if (TargetGone(core)) return;
    Busy busy;
    core.playing = true;
    core.complete = false;
    core.completedLoops = 0;
    core.elapsed = 0;
    core.delayElapsed = 0;
    core.waiting = includeDelay && core.delay > 0;
    // The start value captured earlier is kept and onStart is not raised again. The value returns
    // to its start at once, even if a delay follows.
    if (core.started) {
        core.sequenceLocal = -1;
        Render(core, 0);
    }
}

void TweenRunner::Goto(TweenCore& core, double time) {
    if (TargetGone(core)) return;
    Busy busy;
    const uint32_t life = core.life;
    core.waiting = false;
    if (!core.started) Begin(core);
    if (!core.Alive(life)) return;
    // Time is counted without the delay. Reaching the end completes the tween and, with autoKill,
    // kills it, unless it belongs to a sequence.
    core.elapsed = std::clamp<double>(time, 0, FullDuration(core));
    if (Render(core, core.elapsed) && core.complete && core.autoKill && !core.parent) Kill(core);
}

void TweenRunner::Adopt(TweenCore& parent, TweenCore& child) {
    child.parent = &parent;
    // The child stays in the running list until the next collection; its parent pointer makes
    // Update skip it meanwhile.
    m_Unlisted = true;
    if (child.loops < 0) child.loops = 1;  // an endless child would never let its sequence end
}

}  // namespace Engine::detail
