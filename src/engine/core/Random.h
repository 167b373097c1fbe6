#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A small, fast, seeded generator (xoshiro128**). Each instance is its own stream; `Shared()` is the one that
/// gameplay draws from, seeded by the driver's `--seed` so that a run can be repeated.
class Random {
public:
    explicit Random(uint32_t seed = 1) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t NextUInt();
    /// min inclusive, max exclusive; min when the range is empty.
    int Range(int min, int max);
    /// Both ends inclusive.
    float Range(float min, float max);
    /// 0..1, both ends inclusive.
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();

    static Random& Shared();
    static void SeedShared(uint32_t seed) { Shared().Seed(seed); }

private:
    uint32_t m_State[4] = {};
};

}  // namespace Engine
