#pragma once
#include <cstdint>

namespace Engine {

class Random;

/// The stream for what only shows and draws as often as the player opens windows or time passes in them (idle
/// animations of icons, reward switchers): a window that animates must not move a mission's rewards or an enemy's
/// steps, which draw from `Random::Shared()`. What is drawn at fixed points of a mission's load and frames (its
/// loading hint, its sound picks) stays on the gameplay stream, in step with it.
class CosmeticRandom {
public:
    static Random& Get();
    /// Seeds the stream from `seed`, apart from the gameplay stream of the same seed.
    static void Seed(uint32_t seed);
};

}  // namespace Engine
