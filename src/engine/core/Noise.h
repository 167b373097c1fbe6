#pragma once

namespace Engine {

/// Smooth gradient noise for camera shake, flicker and idle sway: the same inputs always give the same output,
/// and nearby inputs give nearby outputs.
struct Noise {
    /// 0..1 (about), at integer points exactly 0.5.
    static float Perlin(float x, float y);
    static float Perlin(float x) { return Perlin(x, 0.5f); }
};

}  // namespace Engine
