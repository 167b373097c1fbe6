#pragma once
#include <cstdint>

namespace Kelvo {

/// What an arena run reached, as its end reports it to the server.
struct ArenaGameStats {
    int32_t serverTime = 0;
    int32_t waveReached = 0;
    double bossDamage = 0;
    int32_t timeBetweenCheckPoints = 0;
    int32_t timeToFinishLastWave = 0;
};

}  // namespace Kelvo
