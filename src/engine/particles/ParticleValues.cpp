/*
 * Builds and evaluates the settings that give particles their numbers and colours. The factories
 * set a mode and the fields that mode reads, and Evaluate switches on the mode to combine them.
 * Each mode uses `time`, `random`, both or neither, so a caller can pass both without looking at
 * the mode.
 */
#include "engine/particles/ParticleValues.h"

namespace Engine {

MinMaxCurve MinMaxCurve::Between(float min, float max) {
    MinMaxCurve curve;
    curve.mode = CurveMode::TwoConstants;
    curve.constantMin = min;
    curve.constantMax = max;
    return curve;
}

MinMaxCurve MinMaxCurve::Over(AnimationCurve over, float multiplier) {
    MinMaxCurve curve;
    curve.mode = CurveMode::Curve;
    // The constants keep their default of 0, so constant() returns 0 for a curve.
    curve.curveMax = std::move(over);
    curve.multiplier = multiplier;
    return curve;
}

float MinMaxCurve::Evaluate(float time, float random) const {
    switch (mode) {
        case CurveMode::Constant:
            return constantMax * multiplier;
        case CurveMode::TwoConstants:
            // Between(2, 6) with a random of 0.25 and a multiplier of 2 gives (2 + 4 * 0.25) * 2 =
            // 6.
            return (constantMin + (constantMax - constantMin) * random) * multiplier;
        case CurveMode::Curve:
            return curveMax.Evaluate(time) * multiplier;
        case CurveMode::TwoCurves: {
            float low = curveMin.Evaluate(time), high = curveMax.Evaluate(time);
            return (low + (high - low) * random) * multiplier;
        }
    }
    return constantMax * multiplier;
}

MinMaxGradient MinMaxGradient::Between(const Color& min, const Color& max) {
    MinMaxGradient gradient;
    gradient.mode = ColorMode::TwoColors;
    gradient.colorMin = min;
    gradient.colorMax = max;
    return gradient;
}

MinMaxGradient MinMaxGradient::Over(Gradient over) {
    MinMaxGradient gradient;
    gradient.mode = ColorMode::Gradient;
    gradient.gradientMax = std::move(over);
    return gradient;
}

Color MinMaxGradient::Evaluate(float time, float random) const {
    switch (mode) {
        case ColorMode::Color:
            return colorMax;
        case ColorMode::TwoColors:
            return Color::Lerp(colorMin, colorMax, random);
        case ColorMode::Gradient:
            return gradientMax.Evaluate(time);
        case ColorMode::TwoGradients:
            return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), random);
        case ColorMode::RandomColor:
            // The random number is the position along the gradient and `time` is ignored, so the
            // colour holds while the caller passes the same number.
            return gradientMax.Evaluate(random);
    }
    return colorMax;
}

}  // namespace Engine
