/*
 * Turns a line's width curve and colour gradient into the key lists a LineStrip draws from.
 * FillStrip copies them on each call, so a changed look needs the strip filled again.
 */
#include "engine/particles/LineAppearance.h"

#include "engine/render/LineStrip.h"

#include <algorithm>

namespace Engine {

void LineAppearance::SetWidths(float start, float end) {
    // The curve now holds the widths themselves, so the multiplier must not scale them again.
    widthMultiplier = 1;
    widthCurve = AnimationCurve::Linear(0, start, 1, end);
}

void LineAppearance::SetColors(const Color& start, const Color& end) {
    colorGradient.SetKeys({{start.WithAlpha(1), 0}, {end.WithAlpha(1), 1}}, {{start.a, 0}, {end.a, 1}});
}

void LineAppearance::FillStrip(const std::vector<Vector3>& points, LineStrip& strip) const {
    strip.points = points;
    strip.widthCurve.clear();
    for (const Keyframe& key : widthCurve.keys()) strip.widthCurve.push_back({key.time, key.value * widthMultiplier});
    if (strip.widthCurve.empty()) strip.widthCurve = {{0, widthMultiplier}, {1, widthMultiplier}};
    // The renderer takes one list of colour keys: sample at every colour and alpha key.
    std::vector<float> times{0, 1};
    for (const GradientColorKey& key : colorGradient.colorKeys()) times.push_back(key.time);
    for (const GradientAlphaKey& key : colorGradient.alphaKeys()) times.push_back(key.time);
    std::sort(times.begin(), times.end());
    // unique drops only equal neighbours, hence the sort; gradient keys at 0 and 1 repeat the two
    // seeded times.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    strip.gradient.clear();
    for (float time : times) strip.gradient.emplace_back(time, ColorAt(time));
}

}  // namespace Engine
