/*
 * Samples a colour ramp from two independent key lists, one for colour and one for alpha. SetKeys
 * sorts both lists, but the described fields reach the private vectors directly, so Evaluate
 * checks the order again and sorts a copy when needed. SampleKeys then relies on that order.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace Engine {

void Describe(EnumType<GradientMode>& type) {
    type.Value("Blend", GradientMode::Blend).Value("Fixed", GradientMode::Fixed);
}

void GradientColorKey::Describe(Type<GradientColorKey>& type) {
    type.Name("Engine::GradientColorKey")
        .Field("color", &GradientColorKey::color)
        .Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Describe(Type<GradientAlphaKey>& type) {
    type.Name("Engine::GradientAlphaKey")
        .Field("alpha", &GradientAlphaKey::alpha)
        .Field("time", &GradientAlphaKey::time);
}

void Gradient::Describe(Type<Gradient>& type) {
    type.Name("Engine::Gradient")
        .Field("colorKeys", &Gradient::m_ColorKeys)
        .Field("alphaKeys", &Gradient::m_AlphaKeys)
        .Field("mode", &Gradient::mode);
}
KELVO_REGISTER(Gradient);

namespace {
// Samples one channel of sorted keys: blended between neighbours, or held from the key at or after the time.
template <class Key, class Value, class Read>
Value SampleKeys(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Read read) {
    if (keys.empty()) return none;
    // Finds the first key at or after the time. Times outside the keys take the value of the
    // nearest end key.
    auto after = std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time >= time; });
    if (after == keys.end()) return read(keys.back());
    if (after == keys.begin() || mode == GradientMode::Fixed || after->time == time) return read(*after);
    const Key& before = *(after - 1);
    // The returns above leave before.time < time < after->time, so the divisor is never zero. With
    // alpha 0 at 0.2 and 1 at 0.6, time 0.3 gives t = 0.25 and alpha 0.25; Fixed would give 1.
    const float t = (time - before.time) / (after->time - before.time);
    return read(before) + (read(*after) - read(before)) * t;
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // std::sort is not stable, so keys that share a time may end up in either order.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The result refers to either `keys` or `scratch`, so both must outlive its use.
template <class Key>
const std::vector<Key>& InTimeOrder(const std::vector<Key>& keys, std::vector<Key>& scratch) {
    if (std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; }))
        return keys;
    scratch = keys;
    SortByTime(scratch);
    return scratch;
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
                   GradientMode gradientMode)
    : mode(gradientMode) {
    SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    m_ColorKeys = std::move(colors);
    m_AlphaKeys = std::move(alphas);
    SortByTime(m_ColorKeys);
    SortByTime(m_AlphaKeys);
}

Color Gradient::Evaluate(float time) const {
    // Content may hand keys in any order through the described fields; sorted ones are read in place.
    std::vector<GradientColorKey> colorScratch;
    std::vector<GradientAlphaKey> alphaScratch;
    const auto& colors = InTimeOrder(m_ColorKeys, colorScratch);
    const auto& alphas = InTimeOrder(m_AlphaKeys, alphaScratch);
    Color color = SampleKeys(colors, time, mode, Color{}, [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha sampled from the colour keys, which therefore has no effect.
    color.a = SampleKeys(alphas, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return color;
}

}  // namespace Engine
