/*
 * Turns normalised time into eased progress for tweens, and maps eases to their names. Evaluate
 * first settles which ease applies, then computes it directly or through the helpers above it. The
 * same two parameters, overshoot and period, mean different things to each family, so a shape must
 * be read together with its ease. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Curve.h"
#include "engine/core/Mathf.h"
#include "engine/core/Type.h"

namespace Engine {

namespace {
// Indexed by the enum's value, so the order must match Ease exactly. The assertion below catches a
// missing or extra name but not two that are swapped.
constexpr const char* g_EaseNames[] = {
    "Unset",      "Linear",       "InSine",        "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",      "OutCubic",      "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",    "OutQuint",     "InOutQuint",    "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",    "InOutCirc",    "InElastic",     "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack",  "InBounce",     "OutBounce",     "InOutBounce", "Flash",        "InFlash",   "OutFlash",
    "InOutFlash", "InternalZero", "InternalCustom"};
static_assert(std::size(g_EaseNames) == static_cast<size_t>(Ease::Count));

constexpr float HalfPi = Mathf::PI * 0.5f;

// Four parabolas of equal steepness, each touching 1 where it meets the next. As n is d squared,
// the first reaches n / d² = 1 at t = 1/d; the second is centred on 1.5/d and rises by 0.25 from
// its low point of 0.75, again to 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    // Returns the exact ends, since the formula leaves a small remainder at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    if (period == 0) period = 0.3f;
    float shift;
    // An amplitude below 1 could not reach the end value, so it is raised to 1. The quarter-period
    // shift is what the other branch gives for amplitude 1, where asin(1) is a quarter turn. With
    // either shift the curve arrives at 1 when t is 1.
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        shift = period / (2 * Mathf::PI) * std::asin(1 / amplitude);
    }
    t -= 1;
    return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - shift) * (2 * Mathf::PI) / period));
}

float OutElastic(float t, float amplitude, float period) { return 1 - InElastic(1 - t, amplitude, period); }

float InOutElastic(float t, float amplitude, float period) {
    // Must come before the calls below, as InElastic would put its own default of 0.3 in place of
    // a zero period.
    if (period == 0) period = 0.45f;
    return t < 0.5f ? InElastic(t * 2, amplitude, period) * 0.5f
                    : 0.5f + OutElastic(t * 2 - 1, amplitude, period) * 0.5f;
}

// Goes towards the end and back once per flash over the shaped time; an odd count of flashes ends at the end,
// an even one at the start. A positive decay narrows the flashes towards the plain linear value.
float Flashing(float shapedTime, float flashes, float decay) {
    // The count arrives as a float and is rounded, with at least one flash: the default overshoot
    // of 1.70158 gives 2.
    const int count = std::max(1, static_cast<int>(std::lround(flashes)));
    const float scaled = Mathf::Clamp01(shapedTime) * static_cast<float>(count);
    // The cap keeps time 1 in the last segment. With three flashes, 0.5 scales to 1.5, which is
    // segment 1, halfway back, giving 0.5; time 1 is segment 2 with a full 1 inside it.
    const int segment = std::min(count - 1, static_cast<int>(scaled));
    const float within = scaled - static_cast<float>(segment);
    const float value = segment % 2 == 0 ? within : 1 - within;
    if (decay <= 0) return value;
    // The pull towards linear grows with time, so early flashes are hardly changed. Two flashes
    // with decay 0.5 finish at 0.5 instead of 0.
    return Mathf::LerpUnclamped(value, shapedTime, Mathf::Clamp01(decay) * shapedTime);
}

// Plays the "in" curve at half size, then its mirror image, so the halves meet at 0.5. For x * x,
// t = 0.25 gives 0.125 and t = 0.75 gives 0.875. It takes a plain function pointer, so a lambda
// that captures a parameter cannot be passed.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f; }

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }
}  // namespace

void Describe(EnumType<Ease>& type) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) type.Value(g_EaseNames[i], static_cast<Ease>(i));
}

const char* EaseName(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    // Values outside the table, Ease::Count among them, read as "Unset".
    return index < std::size(g_EaseNames) ? g_EaseNames[index] : "Unset";
}

float Eases::Evaluate(const EaseShape& shape, float t, Ease defaultEase) {
    Ease ease = shape.ease == Ease::Unset ? defaultEase : shape.ease;
    // The default handed in may itself be Unset, so there is a second, fixed fall-back.
    if (ease == Ease::Unset) ease = Ease::OutQuad;
    const float s = shape.overshoot;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
        case Ease::Count:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1 - Power(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo:
            // 2^-10 is about 0.001, not 0; the check makes the curve start exactly at its start
            // value.
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); });
        case Ease::InCirc:
            // The floor at 0 keeps the square root from giving NaN when t strays outside 0..1.
            return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1 - std::sqrt(std::fmax(0.0f, 1 - x * x)); });
        case Ease::InElastic:
            return InElastic(t, s, shape.period);
        case Ease::OutElastic:
            return OutElastic(t, s, shape.period);
        case Ease::InOutElastic:
            return InOutElastic(t, s, shape.period);
        case Ease::InBack:
            // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            if (t < 0.5f) return 0.5f * (4 * t * t * ((k + 1) * 2 * t - k));
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
        case Ease::Flash:
            return Flashing(t, s, shape.period);
        case Ease::InFlash:
            return Flashing(t * t, s, shape.period);
        case Ease::OutFlash:
            return Flashing(1 - (1 - t) * (1 - t), s, shape.period);
        case Ease::InOutFlash:
            return Flashing(t * t * (3 - 2 * t), s, shape.period);
        case Ease::InternalZero:
            // Already 1 at time 0, so the value is at its end from the first evaluation.
            return 1;
        case Ease::InternalCustom:
            return shape.curve ? shape.curve->Evaluate(t) : t;
    }
    return t;
}

}  // namespace Engine
