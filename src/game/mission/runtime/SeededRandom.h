#pragma once
#include <cstdint>

namespace Kelvo {

/// A small generator that gives the same sequence for a seed on every device: the versus match seeds both
/// players' enemy elements with it, so it uses no library distribution.
class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed = 0x9E3779B9u) : m_State(seed) {}
    uint32_t NextUInt() {
        // Mulberry32.
        uint32_t z = (m_State += 0x6D2B79F5u);
        z = (z ^ (z >> 15)) * (z | 1u);
        z ^= z + (z ^ (z >> 7)) * (z | 61u);
        return z ^ (z >> 14);
    }
    /// Uniform in [0, 1), from the top 24 bits, exact in a float.
    float NextFloat() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

private:
    uint32_t m_State;
};

}  // namespace Kelvo
