#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"

namespace Engine {

enum class CurveMode : uint8_t { Constant, TwoConstants, Curve, TwoCurves };

/// A number a particle takes at birth or over its life: a constant, a random pick between two, a curve over
/// 0..1, or a random blend between two curves, each times `multiplier`, which code turns to scale a setting
/// whatever its form. `random` in 0..1 is the particle's own, so that one particle keeps its pick for life.
struct MinMaxCurve {
    CurveMode mode = CurveMode::Constant;
    float constantMin = 0;
    float constantMax = 0;
    AnimationCurve curveMin;
    AnimationCurve curveMax;
    float multiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float constant)
        : constantMin(constant), constantMax(constant) {}  // implicit: a setting reads as a number
    static MinMaxCurve Between(float min, float max);
    static MinMaxCurve Over(AnimationCurve curve, float multiplier = 1);

    float Evaluate(float time, float random = 0) const;
    /// The constant a plain value holds (the larger of two), before the multiplier.
    float constant() const { return constantMax; }
    void SetConstant(float value) { *this = MinMaxCurve(value); }
};

enum class ColorMode : uint8_t { Color, TwoColors, Gradient, TwoGradients, RandomColor };

/// A colour a particle takes at birth or over its life, chosen like `MinMaxCurve`; RandomColor picks a point
/// of the gradient at random.
struct MinMaxGradient {
    ColorMode mode = ColorMode::Color;
    Color colorMin;
    Color colorMax;
    Gradient gradientMin;
    Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(const Color& color) : colorMin(color), colorMax(color) {}  // implicit: a setting reads as a colour
    static MinMaxGradient Between(const Color& min, const Color& max);
    static MinMaxGradient Over(Gradient gradient);

    Color Evaluate(float time, float random = 0) const;
    /// The colour a plain value holds.
    Color color() const { return colorMax; }
};

}  // namespace Engine
