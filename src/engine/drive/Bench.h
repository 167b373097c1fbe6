#pragma once
#include <string>

namespace Engine {

/// The budgets' numbers for a field of enemies, as one JSON object: `frame_ms_p50`, `frame_ms_p99` (the
/// simulation), `draw_ms_p50`, `draw_calls`, `allocations_per_frame`, `live_objects`. A number nothing measures
/// yet is null, never a made-up zero.
std::string RunDriveBench(int enemies);

}  // namespace Engine
