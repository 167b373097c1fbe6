#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A small, fast, seeded generator (xoshiro128**). Each instance is its own stream; `Shared()` is the one that
/// gameplay draws from, seeded by the driver's `--seed` so that a run can be repeated. `Cosmetic()` is for what
/// only shows and draws as often as the player opens windows or time passes in them (idle animations of icons,
/// reward switchers): a window that animates must not move a mission's rewards or an enemy's steps. What is drawn
/// at fixed points of a mission's load and frames (its loading hint, its sound picks) stays on the gameplay stream,
/// in step with it.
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
    static Random& Cosmetic();
    /// Seeds the gameplay and the cosmetic streams, each from `seed` but apart from one another.
    static void SeedShared(uint32_t seed);

private:
    uint32_t m_State[4] = {};
};

}  // namespace Engine
