#pragma once
#include <cstdint>

#include "engine/data/Bytes.h"

namespace Engine {

class Random;

/// The random part of fresh ids (a device's, a command batch's, an offline claim's): the system's randomness,
/// unless a run of the driver draws them from its seed, so that the run's ids repeat. The stream goes on through
/// the run's restarts, as a new process would draw new ones. Not for secrets: keys, tokens and salts stay with
/// SecureRandom. Any thread may draw.
class IdRandom {
public:
    static Bytes Get(size_t count);
    /// `count` bytes drawn from a seeded stream of one's own, for ids that repeat with its seed.
    static Bytes Draw(Random& stream, size_t count);
    /// 0 to `bound` - 1.
    static uint32_t Below(uint32_t bound);
    /// Draws from `seed` from now on.
    static void Seed(uint32_t seed);
    /// Back to the system's randomness.
    static void Unseed();
};

}  // namespace Engine
