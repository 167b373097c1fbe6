/*
 * Computes two-dimensional gradient noise. Perlin finds the grid cell around a point, hashes its
 * four corners through a fixed table, takes a gradient value from each corner and blends them with
 * eased weights. The table is built on the first call and only read afterwards, and the pattern
 * repeats every 256 units on both axes.
 */
#include "engine/core/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
// A fixed shuffle of 0..255 made once from a small hash, repeated so that lookups need no wrap.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x2545F491u;
        // Swaps each entry with one at index 0..i, so the table stays a permutation of 0..255.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            std::swap(base[i], base[state % static_cast<uint32_t>(i + 1)]);
        }
        std::array<uint8_t, 512> doubled{};
        for (int i = 0; i < 512; ++i) doubled[i] = base[i & 255];
        return doubled;
    }();
    return table;
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float GradientDot(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

float Noise::Perlin(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask also wraps negative cells: x = -0.25 has floor -1, which becomes cell 255 with dx =
    // 0.75.
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255),
              yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    // The largest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    const float bottom = Mix(GradientDot(aa, dx, dy), GradientDot(ba, dx - 1, dy), u);
    const float top = Mix(GradientDot(ab, dx, dy - 1), GradientDot(bb, dx - 1, dy - 1), u);
    // The raw value lies in -1..1; scaled and clamped into 0..1.
    const float value = Mix(bottom, top, v) * 0.5f + 0.5f;
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

}  // namespace Engine
