#pragma once
#include <cstdint>

namespace Engine {

template <class E>
class EnumType;
class AnimationCurve;

/// The shapes a tween can follow, in their fixed order (content and saved settings store them by name).
/// `Unset` takes the global default; the last two are set by the library itself: `InternalZero` jumps to the
/// end, `InternalCustom` follows a curve.
enum class Ease : uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    InternalZero,
    InternalCustom,
    Count
};
void Describe(EnumType<Ease>& type);
const char* EaseName(Ease ease);

/// The parameters an ease may take: overshoot of the Back family, amplitude of the Elastic family and the
/// number of flashes of the Flash family; period of the Elastic family and decay of the Flash family.
struct EaseShape {
    static constexpr float DefaultOvershoot = 1.70158f;
    Ease ease = Ease::Unset;
    float overshoot = DefaultOvershoot;
    float period = 0;
    const AnimationCurve* curve = nullptr;
};

/// Evaluates eases on normalised time 0..1. Results may leave 0..1 (Back, Elastic, curves).
struct Eases {
    /// `Unset` is read as the default ease given; a custom ease without a curve is linear.
    static float Evaluate(const EaseShape& shape, float t, Ease defaultEase);
    static float Evaluate(Ease ease, float t) { return Evaluate(EaseShape{ease}, t, Ease::OutQuad); }
};

}  // namespace Engine
