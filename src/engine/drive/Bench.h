#pragma once
#include <string>

namespace Engine {

/// The budgets' numbers for the street test scene with that many zombies, as one JSON object: `frame_ms_p50`,
/// `frame_ms_p99` (the simulation), `draw_ms_p50`, `draw_calls`, `allocations_per_frame` (-1 where the build's
/// allocator cannot be counted, as under the sanitizers), `live_objects`. Needs a started game for its window.
/// `frames` simulated frames are timed, then `drawnFrames` drawn ones (none when 0).
std::string RunDriveBench(int enemies, int frames = 300, int drawnFrames = 20);

}  // namespace Engine
