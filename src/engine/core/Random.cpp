/*
 * Produces repeatable random numbers from four 32-bit words of state. Seed fills the state,
 * NextUInt advances it, and the other draws are built on NextUInt, directly or through value and
 * Range. The same seed and the same sequence of calls therefore give the same results, and an
 * added draw shifts those after it.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"

namespace Engine {

namespace {
// k must lie in 1..31, since a shift by 32 is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Spreads one seed over the whole state, so that nearby seeds give unrelated streams.
uint32_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void Random::Seed(uint32_t seed) {
    uint64_t mix = seed;
    for (uint32_t& word : m_State) word = SplitMix(mix);
    // An all-zero state would map to itself and yield 0 for ever.
    if (!(m_State[0] | m_State[1] | m_State[2] | m_State[3])) m_State[0] = 1;
}

uint32_t Random::NextUInt() {
    const uint32_t result = RotateLeft(m_State[1] * 5, 7) * 9;
    // Result and t are taken from the old state, and each XOR below uses words already changed
    // above it, so the order matters.
    const uint32_t t = m_State[1] << 9;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = RotateLeft(m_State[3], 11);
    return result;
}

// max is excluded: for 0 and 10 the highest draw gives 9. An empty range returns min without
// advancing the state. The span is 64 bits wide because max - min can overflow an int.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift keeps the draw uniform enough without a division.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

// Keeps 24 bits, which a float holds exactly, and divides by the largest such value, so both 0 and
// 1 can occur.
float Random::value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

// Draws from the square and rejects points outside the circle, which keeps about 79% of them
// evenly spread; the number of draws used varies.
Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float length = glm::length(p);
        // Very short vectors are drawn again, as dividing by a length near zero would magnify
        // rounding.
        if (length > 1e-3f) return p / length;
    }
}

Quaternion Random::rotation() {
    const float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    // The squares of a and b add up to 1, so the two sine and cosine pairs form a unit quaternion,
    // spread evenly over all rotations.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return glm::normalize(Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

// Callers share one stream, so the draws of one change what the next receives.
Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace Engine
