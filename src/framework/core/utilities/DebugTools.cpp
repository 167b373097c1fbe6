/*
 * Collects debug lines in one process-wide list, where crosses and paths are broken down into
 * single lines by DrawLine. Expired lines are removed only when shownLines is called, so without a
 * reader the list grows until Clear.
 */
#include "framework/core/utilities/DebugTools.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavTypes.h"

namespace Tarnwick::Core {

namespace {

std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines;
    return lines;
}

}  // namespace

void DebugTools::DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color, float duration) {
    Lines().push_back({from, to, color, Engine::Time::time() + duration});
}

void DebugTools::DrawCross(Engine::Vector3 position, float size, Engine::Color color, float duration) {
    for (int axis = 0; axis < 3; ++axis) {
        Engine::Vector3 reach(0);
        reach[axis] = size;
        DrawLine(position - reach, position + reach, color, duration);
    }
}

void DebugTools::DrawPath(const Engine::NavPath& path, Engine::Color color, float duration) {
    // Starting at 1 pairs each corner with the one before, so a path of zero or one corner draws
    // nothing.
    for (size_t i = 1; i < path.corners.size(); ++i) DrawLine(path.corners[i - 1], path.corners[i], color, duration);
}

const std::vector<DebugLine>& DebugTools::shownLines() {
    const double now = Engine::Time::time();
    // The comparison is strict, so a line of duration 0 is still returned while the clock reads
    // the time it was added.
    std::erase_if(Lines(), [now](const DebugLine& line) { return line.until < now; });
    return Lines();
}

void DebugTools::Clear() { Lines().clear(); }

}  // namespace Tarnwick::Core
