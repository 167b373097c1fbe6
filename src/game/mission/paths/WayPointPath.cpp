/*
 * Collects the waypoints of a route and answers questions of position and distance on it.
 * SetWaypoints or UpdateInternalData fills the area list, which runs parallel to the waypoints,
 * and rebuilds the segments. GetNearestPoint searches those stored segments, while the other
 * queries read the waypoints' present positions. After waypoints are moved or replaced,
 * UpdateInternalData therefore has to run before the next nearest-point search.
 */
#include "game/mission/paths/WayPointPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/paths/IPathSegment.h"
#include "game/mission/paths/RandomWaypointArea.h"

namespace Kelvo {

KELVO_REGISTER(WayPointPath);

Engine::Vector3 WayPointPath::Item(int index) const {
    // A null entry reads as the zero vector, just like an index outside the list, so callers need
    // no check of their own.
    if (index < 0 || index >= count() || !wayPoints[static_cast<size_t>(index)]) return {0, 0, 0};
    return wayPoints[static_cast<size_t>(index)]->position();
}

void WayPointPath::SetWaypoints(bool reorder, bool rename) {
    wayPoints.clear();
    m_RandomAreas.clear();
    std::vector<Engine::Ref<Engine::Transform>> children;
    for (size_t i = 0; i < transform().childCount(); ++i) {
        Engine::Transform& child = transform().GetChild(i);
        if (!child.gameObject().GetComponent<IPathSegment>()) children.emplace_back(&child);
    }
    if (reorder)
        std::sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
            // Names compare as text, so "Waypoint 10" comes before "Waypoint 2"; the three-digit
            // numbers given below avoid that. The sibling index settles equal names, since
            // std::sort does not keep their order.
            const std::string &left = a->gameObject().name(), &right = b->gameObject().name();
            return left != right ? left < right : a->GetSiblingIndex() < b->GetSiblingIndex();
        });
    int number = 1;
    for (auto& child : children) {
        // Numbers start at 1 and indices at 0: "Waypoint 001" is waypoint 0.
        if (rename) child->gameObject().SetName(fmt::format("Waypoint {:03}", number++));
        // Must come before the move below, which takes the reference out of child.
        m_RandomAreas.push_back(child->gameObject().GetComponent<RandomWaypointArea>());
        wayPoints.push_back(std::move(child));
    }
    BuildSegments();
}

void WayPointPath::UpdateInternalData() {
    m_RandomAreas.clear();
    // Null waypoints get an entry too, otherwise the later areas would slip to a wrong index.
    for (const auto& point : wayPoints)
        m_RandomAreas.push_back(point ? point->gameObject().GetComponent<RandomWaypointArea>() : nullptr);
    // A stitched route may keep the old count while its waypoints are new, so the segments are always rebuilt.
    BuildSegments();
}

void WayPointPath::RegisterRandomArea(const Engine::Ref<RandomWaypointArea>& area) {
    if (!area) return;
    // There is no early exit, so a waypoint listed twice gets the area at both of its indices.
    for (int i = 0; i < count(); ++i) {
        if (wayPoints[static_cast<size_t>(i)].get() != &area->transform()) continue;
        if (static_cast<int>(m_RandomAreas.size()) < count()) m_RandomAreas.resize(wayPoints.size());
        m_RandomAreas[static_cast<size_t>(i)] = area;
    }
}

void WayPointPath::CreateSegments() {
    // Only the count is compared, 3 segments for 4 waypoints. The max makes an empty path match an
    // empty segment list instead of -1.
    if (m_Segments && static_cast<int>(m_Segments->size()) == std::max(count() - 1, 0)) return;
    BuildSegments();
}

void WayPointPath::BuildSegments() {
    m_Segments.emplace();
    for (int i = 1; i < count(); ++i) m_Segments->emplace_back(Item(i - 1), Item(i), i);
}

// Made afresh from the waypoints, not taken from the stored segments.
PathSegment WayPointPath::GetSegment(int index) const { return PathSegment(Item(index - 1), Item(index), index); }

Engine::Vector3 WayPointPath::GetPosition(const PathLocation& location) const {
    if (count() == 0) return {0, 0, 0};
    // Segment numbers below 1 fall into the first segment. With 3 waypoints, segment 3 or above
    // gives i = 2, the last waypoint, whatever the distance.
    const int i = std::clamp(location.segmentIndex - 1, 0, count() - 1);
    if (i == count() - 1) return Item(i);
    const Engine::Vector3 from = Item(i), to = Item(i + 1);
    const float length = Engine::Vectors::Distance(from, to);
    // Nearly coincident waypoints would make the division below blow up.
    if (length < 1e-5f) return from;
    return from + (to - from) / length * std::clamp(location.segmetnLocation, 0.0f, length);
}

Engine::Vector3 WayPointPath::GetNearestPoint(const Engine::Vector3& point, PathSegment& segment,
                                              PathLocation& location) {
    // With fewer than two waypoints the outputs keep these defaults, and location (0, 0) tells the
    // caller that no segment was found.
    segment = {};
    location = {};
    if (count() == 0) return {0, 0, 0};
    if (count() == 1) return Item(0);
    CreateSegments();
    float best = std::numeric_limits<float>::infinity();
    Engine::Vector3 nearest{0, 0, 0};
    for (const PathSegment& candidate : *m_Segments) {
        const float along = candidate.GetNearestPoint(point);
        const Engine::Vector3 at = candidate.GetPointOnSegment(along);
        const float distance = Engine::Vectors::Distance(at, point);
        // At a corner shared by two segments the earlier one stays: the result is the end of
        // segment 1, not the start of segment 2.
        if (distance >= best) continue;
        best = distance;
        nearest = at;
        segment = candidate;
        location = {candidate.index, along};
    }
    return nearest;
}

// With segments of 10, 20 and 5 m, going from 1|4 to 3|2 adds 6 + 20 + 2 = 28. A segment number of
// 0 or count() matches no segment in the loop, so the whole segments on that side are added up to
// the path's end.
float WayPointPath::GetDistance(const PathLocation& from, const PathLocation& to) const {
    float total = 0;
    for (int i = 1; i < count(); ++i) {
        const float length = Engine::Vectors::Distance(Item(i - 1), Item(i));
        const bool hasFrom = from.segmentIndex == i, hasTo = to.segmentIndex == i;
        if (hasFrom && hasTo)
            total += std::abs(from.segmetnLocation - to.segmetnLocation);
        else if (hasFrom)
            total += length - from.segmetnLocation;
        else if (hasTo)
            total += to.segmetnLocation;
        else if (i > from.segmentIndex && i < to.segmentIndex)
            total += length;
    }
    return total;
}

float WayPointPath::GetTotalDistance() const {
    float total = 0;
    for (int i = 1; i < count(); ++i) total += Engine::Vectors::Distance(Item(i - 1), Item(i));
    return total;
}

void WayPointPath::SnapToGround() {
    for (const auto& point : wayPoints) {
        if (!point) continue;
        // The ray follows the waypoint's own up axis, so a tilted waypoint is dropped along its
        // tilt. On a miss it stays where it is.
        const Engine::Vector3 up = point->up();
        const auto hit = Engine::Physics::Raycast(point->position() + up * 100.0f, -up, Engine::Physics::Infinity,
                                                  Engine::AllLayers, Engine::QueryTriggers::Ignore);
        if (hit)
            point->SetPosition(hit->point);
        else
            Engine::Log::Warning("NO SURFACE HIT FOR {}", point->gameObject().name());
    }
}

void WayPointPath::WayPointsChanged() { Engine::Log::Info("WayPointsChanged"); }

}  // namespace Kelvo
