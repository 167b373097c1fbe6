/*
 * Evaluates cubic segments, walks a position along them by distance, and measures or searches them
 * by sampling. Control points are read through the segment interface at each evaluation, so
 * segments made of scene transforms follow those objects as they move. Stepping carries a position
 * across joints by converting the overshoot with the speeds of both segments. The creator builds
 * segments as child objects and appends them to its path.
 */
#include "game/mission/paths/BezierPath.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

KELVO_REGISTER(PathSegmentFromVectors);
KELVO_REGISTER(PathSegmentFromTransformMono);
KELVO_REGISTER(BezierPath);
KELVO_REGISTER(BezierPathCreator);

using Engine::Vector3;

namespace {

// Bernstein form: the four weights add up to 1, and at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector3 Point(const IPathSegment& s, float t) {
    const float u = 1 - t;
    return s.Item(0) * (u * u * u) + s.Item(1) * (3 * u * u * t) + s.Item(2) * (3 * u * t * t) +
           s.Item(3) * (t * t * t);
}

// Derivative of the curve by t: 3(p1 - p0) at the start and 3(p3 - p2) at the end, so its length
// can vary along the segment.
Vector3 Tangent(const IPathSegment& s, float t) {
    const Vector3 p0 = s.Item(0), p1 = s.Item(1), p2 = s.Item(2), p3 = s.Item(3);
    return (p1 - p0) * 3.0f + (p0 - p1 * 2.0f + p2) * (6 * t) + (-p0 + p1 * 3.0f - p2 * 3.0f + p3) * (3 * t * t);
}

}  // namespace

Vector3 PathSegmentFromTransformMono::Item(int index) const {
    // An index outside the list throws; an empty reference reads as the world origin, while the
    // setter ignores a write to it.
    const auto& point = points.at(static_cast<size_t>(index));
    return point ? point->position() : Vector3(0, 0, 0);
}

void PathSegmentFromTransformMono::Item(int index, const Vector3& value) {
    if (auto& point = points.at(static_cast<size_t>(index))) point->SetPosition(value);
}

Vector3 BezierPath::GetPointPositionOnPath(const BezierPathPosition& position) const {
    return Point(*segments.at(static_cast<size_t>(position.segmentIndex)), position.positionInSegment);
}

Vector3 BezierPath::GetPointTangent(const BezierPathPosition& position) const {
    return Tangent(*segments.at(static_cast<size_t>(position.segmentIndex)), position.positionInSegment);
}

float BezierPath::Speed(int segment, float t) const {
    return Engine::Vectors::Magnitude(Tangent(*segments.at(static_cast<size_t>(segment)), t));
}

// First-order step: the speed at the present place is taken as constant within the segment, so
// accuracy depends on small distances. The position must name an existing segment.
float BezierPath::Step(BezierPathPosition& position, float distance) const {
    float speed = Speed(position.segmentIndex, position.positionInSegment);
    // A segment whose points coincide has no speed: it is crossed at once.
    float t = position.positionInSegment + (speed > 0 ? distance / speed : (distance > 0 ? 1.0f : -1.0f));
    const int last = static_cast<int>(segments.size()) - 1;
    while (t >= 1) {
        t -= 1;
        if (++position.segmentIndex > last) {
            position.segmentIndex = last;
            position.positionInSegment = 1;
            return t * speed;
        }
        const float next = Speed(position.segmentIndex, t);
        // The overshoot is carried over as a distance, not as a parameter. From t = 0.8 at speed
        // 6, a distance of 3 gives 1.3; the 0.3 over is 1.8 units, which at speed 3 becomes t =
        // 0.6.
        t = next > 0 ? speed * t / next : 0;
        speed = next;
    }
    while (t < 0) {
        t += 1;
        if (position.segmentIndex == 0) {
            position.positionInSegment = 0;
            // t was raised by 1 above, so t - 1 is the overshoot again, and the leftover at the
            // start of the path is negative.
            return speed * (t - 1);
        }
        --position.segmentIndex;
        const float previous = Speed(position.segmentIndex, t);
        t = previous > 0 ? 1 + speed * (t - 1) / previous : 1;
        speed = previous;
    }
    position.positionInSegment = t;
    return 0;
}

Vector3 BezierPath::EstimateClosestPoint(const Vector3& worldPoint, Engine::Ref<BezierPathPosition>& pointer,
                                         int segmentSubdivision) const {
    if (!pointer) pointer = Engine::New<BezierPathPosition>();
    if (segments.empty()) return {0, 0, 0};
    const int n = std::max(1, segmentSubdivision);
    Vector3 best = segments.front()->Item(0);
    float bound = Engine::Vectors::SqrMagnitude(best - worldPoint);
    for (size_t index = 0; index < segments.size(); ++index)
        for (int i = 1; i <= n; ++i) {
            const float t = float(i) / float(n);
            const Vector3 sample = Point(*segments[index], t);
            const float distance = Engine::Vectors::SqrMagnitude(sample - worldPoint);
            // Squared distances order the samples just as distances would; on a tie the earlier
            // sample stays.
            if (distance >= bound) continue;
            bound = distance;
            best = sample;
            pointer->segmentIndex = static_cast<int>(index);
            pointer->positionInSegment = t;
        }
    return best;
}

float BezierPath::EstimatePathLength(int segmentSubdivision) const {
    if (segments.empty()) return 0;
    const int n = std::max(1, segmentSubdivision);
    Vector3 previous = segments.front()->Item(0);
    float length = 0;
    for (const auto& segment : segments)
        for (int i = 1; i <= n; ++i) {
            const Vector3 sample = Point(*segment, float(i) / float(n));
            length += Engine::Vectors::Distance(previous, sample);
            // Kept across segments, so a gap between two of them counts towards the length.
            previous = sample;
        }
    return length;
}

void BezierPathCreator::AddSegment() {
    if (!m_Path) m_Path = Engine::New<BezierPath>();
    Vector3 base(0, 0, 0);
    Vector3 direction(0, 0, 1);
    if (!m_Path->segments.empty()) {
        const IPathSegment& last = *m_Path->segments.back();
        base = transform().InverseTransformPoint(last.Item(3));
        // Going on along the last handle keeps the tangent direction unbroken at the joint.
        // Coinciding points give no direction, and all four new points then fall on the path's
        // end.
        const Vector3 along = base - transform().InverseTransformPoint(last.Item(2));
        direction = Engine::Vectors::Magnitude(along) < 1e-5f ? Vector3(0, 0, 0) : Engine::Vectors::Normalize(along);
    }
    auto holder = Engine::GameObject::Create("Path Segment", &transform());
    auto segment = holder->AddComponent<PathSegmentFromTransformMono>();
    for (int i = 0; i < 4; ++i) {
        auto point = Engine::GameObject::Create("Point " + std::to_string(i + 1), &holder->transform());
        point->transform().SetPosition(transform().TransformPoint(base + direction * (3.0f * float(i))));
        segment->points.push_back(Engine::Ref<Engine::Transform>(&point->transform()));
    }
    const Vector3 side = Engine::Vectors::Cross(direction, Vector3(0, 1, 0));
    // Indexing needs all four points in the list. For a first segment on an unrotated, unscaled
    // object at the origin, side is (-1, 0, 0), which puts the last two points at (-1, 0, 6) and
    // (1, 0, 9).
    segment->Item(2, segment->Item(2) + side);
    segment->Item(3, segment->Item(3) - side);
    m_Path->segments.push_back(segment);
}

void BezierPathCreator::DeleteLastSegment() {
    if (!m_Path || m_Path->segments.empty()) return;
    // Only segments made of scene objects have one to destroy; the segment must be read before the
    // pop takes it off the list.
    if (auto made = m_Path->segments.back().As<PathSegmentFromTransformMono>()) Engine::Destroy(made->gameObject());
    m_Path->segments.pop_back();
}

float BezierPath::EstimatePathLength(const BezierPathPosition& end, int segmentSubdivision) const {
    return EstimatePathLength(BezierPathPosition(0, 0), end, segmentSubdivision);
}

float BezierPath::EstimatePathLength(const BezierPathPosition& start, const BezierPathPosition& end,
                                     int segmentSubdivision) const {
    if (segments.empty() || start.segmentIndex > end.segmentIndex) return 0;
    const int n = std::max(1, segmentSubdivision);
    // An end past the last segment measures to the end of the path.
    const int last = std::min(end.segmentIndex, static_cast<int>(segments.size()) - 1);
    Vector3 previous = GetPointPositionOnPath(start);
    float length = 0;
    for (int index = start.segmentIndex; index <= last; ++index) {
        const IPathSegment& segment = *segments[static_cast<size_t>(index)];
        for (int i = 1; i <= n; ++i) {
            const float t = float(i) / float(n);
            // From (0, 0.3) to (1, 0.6) with n = 4, the sample at 0.25 is skipped and six chords
            // are added: to 0.5, 0.75 and 1, then to 0.25, 0.5 and 0.6.
            if (index == start.segmentIndex && t < start.positionInSegment) continue;
            if (index == end.segmentIndex && t > end.positionInSegment) {
                // The last chord ends at the end itself, unless the sample before already lay on it.
                if (float(i - 1) / float(n) < end.positionInSegment)
                    length += Engine::Vectors::Distance(previous, Point(segment, end.positionInSegment));
                return length;
            }
            const Vector3 sample = Point(segment, t);
            length += Engine::Vectors::Distance(previous, sample);
            previous = sample;
        }
    }
    return length;
}

}  // namespace Kelvo
