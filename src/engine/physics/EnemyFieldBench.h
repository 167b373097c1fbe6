#pragma once
#include <string>

namespace Engine {

/// The cost of a field of walking enemies on the engine's own physics and navigation: crowd steering, a two-clip
/// blend over 20 bones, hit parts following the bones inside one broadphase box per enemy, and 20 rays a frame.
struct EnemyFieldBenchResult {
    int enemies = 0, frames = 0, hits = 0;
    double frameMsP50 = 0, frameMsP99 = 0;
    /// How far the first enemy walked, to show the crowd moved.
    float walked = 0;

    std::string ToJson() const;
};

EnemyFieldBenchResult RunEnemyFieldBench(int enemies, int frames = 1200);

}  // namespace Engine
