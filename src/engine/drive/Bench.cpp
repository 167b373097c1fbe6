#include "engine/drive/Bench.h"

#include <cstdint>

#include "engine/core/AllocationCounter.h"
#include "engine/world/street/StreetBench.h"

namespace Engine {

std::string RunDriveBench(int enemies, int frames, int drawnFrames) {
    StreetBenchLength length{frames, drawnFrames};
    if (!AllocationCounter::counting()) return RunStreetBench(enemies, {}, length);
    // The counter counts between its start and stop; the bench reads a running total.
    AllocationCounter::Start();
    std::string json = RunStreetBench(
        enemies,
        [total = int64_t{0}]() mutable {
            total += AllocationCounter::Stop();
            AllocationCounter::Start();
            return total;
        },
        length);
    AllocationCounter::Stop();
    return json;
}

}  // namespace Engine
