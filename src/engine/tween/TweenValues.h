/*
 * Converts each supported value type to and from a flat float array, so that the runner can
 * interpolate without knowing the type. Split writes the components and Join rebuilds the value
 * from the same order, so the two must be changed together. No type uses more than four floats,
 * the size of the start and end arrays in TweenCore.
 */
#pragma once
// How each kind of value is split into the components a tween interpolates.
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace Engine {

// Left undefined, so using a type without a specialization fails to compile.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr int components = 1;
    static void Split(float v, float* out) { out[0] = v; }
    static float Join(const float* in) { return in[0]; }
};
template <>
struct TweenValue<Vector2> {
    static constexpr int components = 2;
    static void Split(const Vector2& v, float* out) { out[0] = v.x, out[1] = v.y; }
    static Vector2 Join(const float* in) { return {in[0], in[1]}; }
};
template <>
struct TweenValue<Vector3> {
    static constexpr int components = 3;
    static void Split(const Vector3& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static Vector3 Join(const float* in) { return {in[0], in[1], in[2]}; }
};
template <>
struct TweenValue<Vector4> {
    static constexpr int components = 4;
    static void Split(const Vector4& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = v.w; }
    static Vector4 Join(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};
template <>
struct TweenValue<Color> {
    static constexpr int components = 4;
    static void Split(const Color& v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static Color Join(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};
template <>
struct TweenValue<Rect> {
    // Position and size are interpolated separately, so a rectangle can move and grow at once.
    static constexpr int components = 4;
    static void Split(const Rect& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.width, out[3] = v.height; }
    static Rect Join(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};
/// Rotations are turned along the shorter arc rather than component by component.
template <>
struct TweenValue<Quaternion> {
    static constexpr int components = 4;
    static void Split(const Quaternion& q, float* out) { out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w; }
    // The constructor takes w first while the array keeps it last, hence in[3] in front.
    static Quaternion Join(const float* in) { return Quaternion(in[3], in[0], in[1], in[2]); }
};

}  // namespace Engine
