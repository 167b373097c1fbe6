#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Engine {

class LineStrip;

/// How a line or trail looks along its length, from its start (0) to its end (1): width and colour.
class LineAppearance {
public:
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 0.1f;
    Gradient colorGradient;
    std::string material = "ParticleAdditive";

    float WidthAt(float place) const { return widthCurve.Evaluate(place) * widthMultiplier; }
    Color ColorAt(float place) const { return colorGradient.Evaluate(place); }
    /// A width falling (or rising) straight from start to end.
    void SetWidths(float start, float end);
    /// A two-key gradient, alpha included.
    void SetColors(const Color& start, const Color& end);

protected:
    /// Hands the points and the look to the renderer's ribbon.
    void FillStrip(const std::vector<Vector3>& points, LineStrip& strip) const;
};

}  // namespace Engine
