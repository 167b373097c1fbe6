#include "engine/drive/Bench.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/physics/EnemyFieldBench.h"

namespace Engine {

std::string RunDriveBench(int enemies) {
    // TODO(world): the street bench with drawing and allocation counts, once the street scene is on main.
    const EnemyFieldBenchResult field = RunEnemyFieldBench(enemies);
    return fmt::format(
        "{{\"source\": \"enemy field\", \"enemies\": {}, \"frames\": {}, \"frame_ms_p50\": {:.3f}, "
        "\"frame_ms_p99\": {:.3f}, \"draw_ms_p50\": null, \"draw_calls\": null, \"allocations_per_frame\": null, "
        "\"live_objects\": {}}}",
        field.enemies, field.frames, field.frameMsP50, field.frameMsP99, Object::LiveCount());
}

}  // namespace Engine
