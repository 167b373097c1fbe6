#pragma once
#include <array>
#include <cstdint>

namespace Kelvo {

/// A seeded pseudo-random generator of the subtractive kind (a lagged Fibonacci generator over 55 numbers): the
/// same seed gives the same numbers on every device, so that every member of an alliance fights a titan in the same
/// scenario.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);
    /// A number in [0, maxValue); 0 for a maxValue of 1 or less.
    int32_t Next(int32_t maxValue);

private:
    int32_t InternalSample();

    std::array<int32_t, 56> m_SeedArray{};
    int32_t m_Next = 0;
    int32_t m_NextP = 21;
};

}  // namespace Kelvo
