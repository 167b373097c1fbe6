#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

template <class T>
class Type;
template <class E>
class EnumType;

/// Blend mixes neighbouring keys; Fixed holds each key's value up to its time.
enum class GradientMode : uint8_t { Blend, Fixed };
void Describe(EnumType<GradientMode>& type);

struct GradientColorKey {
    Color color;
    float time = 0;
    static void Describe(Type<GradientColorKey>& type);
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    static void Describe(Type<GradientAlphaKey>& type);
};

/// A colour ramp over 0..1 with separate colour and alpha keys. Without keys it is opaque white.
class Gradient {
public:
    static void Describe(Type<Gradient>& type);

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             GradientMode mode = GradientMode::Blend);
    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> m_ColorKeys;
    std::vector<GradientAlphaKey> m_AlphaKeys;
};

}  // namespace Engine
