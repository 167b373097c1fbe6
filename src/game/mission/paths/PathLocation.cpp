/*
 * Orders places on a route and prints them. EnsureMinMax and Max both rest on CompareTo, so a
 * change to its order carries over to them.
 */
#include "game/mission/paths/PathLocation.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Kelvo {

KELVO_REGISTER(PathLocation);

void PathLocation::Describe(Engine::Type<PathLocation>& type) {
    type.Name("Kelvo::PathLocation")
        .Field("segmentIndex", &PathLocation::segmentIndex)
        .Field("segmetnLocation", &PathLocation::segmetnLocation);
}

int PathLocation::CompareTo(const PathLocation& other) const {
    if (segmentIndex != other.segmentIndex) return segmentIndex < other.segmentIndex ? -1 : 1;
    if (segmetnLocation == other.segmetnLocation) return 0;
    return segmetnLocation < other.segmetnLocation ? -1 : 1;
}

// Both tests against delta are strict, so delta must be above 0: with 0.5, the distances 1.2 and
// 1.5 give 0, while 1.0 and 1.5 give -1. The tolerance does not reach across a corner: the end of
// segment 2 and the start of segment 3 stay different.
int PathLocation::PreciselessCompareTo(const PathLocation& other, float delta) const {
    if (segmentIndex != other.segmentIndex) return segmentIndex < other.segmentIndex ? -1 : 1;
    const float difference = segmetnLocation - other.segmetnLocation;
    if (difference < delta && -difference < delta) return 0;
    return difference < 0 ? -1 : 1;
}

std::string PathLocation::ToString() const { return fmt::format("{}|{}", segmentIndex, segmetnLocation); }

void PathLocation::EnsureMinMax(PathLocation& first, PathLocation& second) {
    if (second.CompareTo(first) < 0) std::swap(first, second);
}

PathLocation PathLocation::Max(const PathLocation& first, const PathLocation& second) {
    return first.CompareTo(second) > 0 ? first : second;
}

}  // namespace Kelvo
