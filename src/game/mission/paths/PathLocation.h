#pragma once
#include <cstdint>
#include <string>

namespace Engine {
template <class T>
class Type;
}

namespace Kelvo {

/// A place on a waypoint route: a segment number (1 is the segment from waypoint 0 to waypoint 1) and the
/// metres from that segment's start. The default (0, 0) lies before every real place.
struct PathLocation {
    static void Describe(Engine::Type<PathLocation>& type);

    PathLocation() = default;
    PathLocation(int32_t segment, float location) : segmentIndex(segment), segmetnLocation(location) {}
    /// The start of a path.
    static PathLocation zero() { return {1, 0.0f}; }

    /// By segment first, then by distance: negative, 0 or positive.
    int CompareTo(const PathLocation& other) const;
    /// As CompareTo, with distances closer than delta counted as equal.
    int PreciselessCompareTo(const PathLocation& other, float delta) const;
    /// "3|1.5" for the place 1.5 m into segment 3.
    std::string ToString() const;
    /// Orders the pair so that the first is the smaller.
    static void EnsureMinMax(PathLocation& first, PathLocation& second);
    /// The larger of the two; the second when they are equal.
    static PathLocation Max(const PathLocation& first, const PathLocation& second);

    bool operator==(const PathLocation&) const = default;

    int32_t segmentIndex = 0;
    float segmetnLocation = 0;
};

}  // namespace Kelvo
