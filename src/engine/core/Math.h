#pragma once
// The engine's maths types. Space is left-handed: x right, y up, z forward; angles are in degrees at the API.
#define GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// A linear RGBA colour, 0..1 per channel.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Blends channel by channel; t is not clamped, so eases that overshoot carry through.
    static Color LerpUnclamped(const Color& from, const Color& to, float t) { return from + (to - from) * t; }
    static Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, t < 0 ? 0 : t > 1 ? 1 : t);
    }
    /// From a hex text such as "0C2147" or "#3FFFFCFF"; false leaves the colour alone.
    bool ParseHex(const char* text);
};

template <class T>
class Type;
template <class T>
struct Describer;

// Content writes vectors and quaternions as x, y, z, w and colours as r, g, b, a.
template <>
struct Describer<Vector2> {
    static void Describe(Type<Vector2>& type);
};
template <>
struct Describer<Vector3> {
    static void Describe(Type<Vector3>& type);
};
template <>
struct Describer<Vector4> {
    static void Describe(Type<Vector4>& type);
};
template <>
struct Describer<Vector2Int> {
    static void Describe(Type<Vector2Int>& type);
};
template <>
struct Describer<Vector3Int> {
    static void Describe(Type<Vector3Int>& type);
};
template <>
struct Describer<Quaternion> {
    static void Describe(Type<Quaternion>& type);
};
template <>
struct Describer<Color> {
    static void Describe(Type<Color>& type);
};

}  // namespace Engine
