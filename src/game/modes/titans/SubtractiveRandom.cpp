/*
 * Fills a table of 55 numbers from the seed and then draws each new number as the difference of
 * two entries, writing it back in place of one of them. The constructor must run the same steps in
 * the same order on each device, as a single change would alter all the draws after it.
 */
#include "game/modes/titans/SubtractiveRandom.h"

#include <climits>
#include <cstddef>

namespace Kelvo {

namespace {

constexpr int32_t kBig = INT32_MAX;
constexpr int32_t kSeed = 161803398;

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The lowest seed has no positive twin; it is taken as the highest.
    const int32_t positive = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
    int32_t mj = kSeed - positive;
    m_SeedArray[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once: 21,
        // 42, 8 and so on. Slot 55 was set above and slot 0 is not used.
        const int32_t ii = (21 * i) % 55;
        m_SeedArray[static_cast<std::size_t>(ii)] = mk;
        mk = mj - mk;
        if (mk < 0) mk += kBig;
        mj = m_SeedArray[static_cast<std::size_t>(ii)];
    }
    for (int32_t k = 1; k < 5; ++k)
        for (int32_t i = 1; i < 56; ++i) {
            int32_t& entry = m_SeedArray[static_cast<std::size_t>(i)];
            // The partner lies 31 slots on, wrapped to 1..55: entry 1 takes away entry 32, and
            // entry 25 takes away entry 1.
            entry -= m_SeedArray[static_cast<std::size_t>(1 + (i + 30) % 55)];
            if (entry < 0) entry += kBig;
        }
}

int32_t SubtractiveRandom::InternalSample() {
    // Both positions run round 1..55.
    if (++m_Next >= 56) m_Next = 1;
    if (++m_NextP >= 56) m_NextP = 1;
    int32_t result = m_SeedArray[static_cast<std::size_t>(m_Next)] - m_SeedArray[static_cast<std::size_t>(m_NextP)];
    // Keeps the result below kBig, so the fraction in Next stays below 1 and maxValue itself is
    // not returned.
    if (result == kBig) --result;
    if (result < 0) result += kBig;
    m_SeedArray[static_cast<std::size_t>(m_Next)] = result;
    return result;
}

int32_t SubtractiveRandom::Next(int32_t maxValue) {
    // Returns without drawing, so such a call does not move the sequence on.
    if (maxValue <= 1) return 0;
    const double sample = static_cast<double>(InternalSample()) * (1.0 / kBig);
    return static_cast<int32_t>(sample * maxValue);
}

}  // namespace Kelvo
