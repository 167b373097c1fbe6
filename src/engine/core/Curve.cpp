/*
 * Evaluates a curve through keys sorted by time, each with a value and a slope on either side.
 * `Evaluate` first brings the time into the range of the keys by the wrap modes, then finds the
 * two keys around it and blends them with a cubic Hermite polynomial. Both that search and the one
 * in `AddKey` are binary, so the keys must stay in order.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Type.h"

namespace Engine {

void Describe(EnumType<WrapMode>& type) { KELVO_ENUM_VALUES(type, WrapMode, Clamp, Loop, PingPong); }

void Keyframe::Describe(Type<Keyframe>& type) {
    type.Name("Engine::Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(Type<AnimationCurve>& type) {
    type.Name("Engine::AnimationCurve")
        .Field("keys", &AnimationCurve::m_Keys)
        .Field("preWrapMode", &AnimationCurve::preWrapMode)
        .Field("postWrapMode", &AnimationCurve::postWrapMode);
}
KELVO_REGISTER(Keyframe);
KELVO_REGISTER(AnimationCurve);

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Two equal times would divide by zero, so the slope is 0 then.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    // Equal slopes on the facing sides make the cubic a straight line; the outer ones are 0
    // because no value is taken beyond the end keys.
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::UnitEaseInOut() { return EaseInOut(0, 0, 1, 1); }

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

void AnimationCurve::SortKeys() {
    std::sort(m_Keys.begin(), m_Keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    // A key at exactly the same time is replaced, so the count stays and its index is returned.
    if (at != m_Keys.end() && at->time == key.time)
        *at = key;
    else
        at = m_Keys.insert(at, key);
    return static_cast<int>(at - m_Keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) m_Keys.erase(m_Keys.begin() + index);
}

float AnimationCurve::WrapTime(float time) const {
    // Needs at least one key; `Evaluate` returns early for an empty curve.
    const float first = m_Keys.front().time, last = m_Keys.back().time, span = last - first;
    if (span <= 0) return first;
    // Both ends count as inside, so a looping curve asked at exactly its last key gives that key's
    // value, not the first one's.
    const WrapMode mode = time < first ? preWrapMode : time > last ? postWrapMode : WrapMode::Clamp;
    switch (mode) {
        case WrapMode::Loop:
            return first + Mathf::Repeat(time - first, span);
        case WrapMode::PingPong:
            return first + Mathf::PingPong(time - first, span);
        case WrapMode::Clamp:
            break;
    }
    return Mathf::Clamp(time, first, last);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    if (m_Keys.size() == 1) return m_Keys.front().value;
    time = WrapTime(time);
    // Finds the first key strictly later than the time. A key exactly at the time thus becomes
    // `a`, and `b` is later than `a`, so the span divided by below is above zero.
    auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == m_Keys.end()) return m_Keys.back().value;
    if (next == m_Keys.begin()) return next->value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // An infinite slope marks a step: the value holds until the next key. It is caught here
    // because the polynomial would turn it into infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time, so they are scaled by the span to match `s`, which runs from 0
    // to 1. `UnitEaseInOut` at 0.25 has no slopes and leaves `h01`, 0.1875 - 0.03125 = 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
