/*
 * Turns waypoints into cubic segments: nearly straight points are dropped, leg midpoints are put
 * between the rest, and the resulting chain is cut into groups of four that share their end
 * points. A last pass moves the handles at the joints, and the finished path replaces the one in
 * the creator.
 */
#include "game/mission/paths/BezierPathFromWaypoints.h"

#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

KELVO_REGISTER(BezierPathFromWaypoints);

using Engine::Vector3;
using Engine::Vectors;

namespace {

/// Drops every inner point whose legs run on almost in a straight line.
void DropStraightPoints(std::vector<Vector3>& points) {
    for (size_t i = 1; i + 1 < points.size();) {
        const float dot =
            Vectors::Dot(Vectors::Normalize(points[i - 1] - points[i]), Vectors::Normalize(points[i + 1] - points[i]));
        // The unit vectors to both neighbours are nearly opposite, a bend of less than about 8
        // degrees. After an erase i stays, because the next point has moved into its place.
        if (dot < -0.99f)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

Engine::Ref<IPathSegment> Segment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    return Engine::New<PathSegmentFromVectors>(p0, p1, p2, p3);
}

/// Places the handles at each joint on one line across the mean direction, a quarter of each side's chord away.
void SmoothJoints(std::vector<Engine::Ref<IPathSegment>>& segments) {
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        IPathSegment& first = *segments[i];
        IPathSegment& second = *segments[i + 1];
        const Vector3 joint = first.Item(3);
        // Each side's tangent at the joint points from the joint towards that side's handle.
        const Vector3 towardsFirst = Vectors::Normalize(first.Item(2) - joint);
        const Vector3 towardsSecond = Vectors::Normalize(second.Item(1) - joint);
        // The handles already lie in line through the joint, so they keep their places.
        if (Vectors::Dot(towardsFirst, towardsSecond) < -0.9999f) continue;
        const Vector3 across = Vectors::Cross(Vectors::up, Vectors::Normalize(towardsFirst + towardsSecond));
        const float firstReach = Vectors::Distance(first.Item(0), first.Item(3)) / 4;
        const float secondReach = Vectors::Distance(second.Item(0), second.Item(3)) / 4;
        const float firstSign = Vectors::Dot(across, towardsFirst) >= 0 ? 1.0f : -1.0f;
        const float secondSign = Vectors::Dot(across, towardsSecond) >= 0 ? 1.0f : -1.0f;
        // With directions of about (-0.7, 0, 0.7) and (0.7, 0, 0.7), across is (1, 0, 0); chords
        // of 8 then put the handles 2 to either side of the joint.
        first.Item(2, joint + across * (firstSign * firstReach));
        second.Item(1, joint + across * (secondSign * secondReach));
    }
}

}  // namespace

Engine::Ref<BezierPath> BezierPathFromWaypoints::Generate(std::vector<Vector3> points) {
    auto path = Engine::New<BezierPath>();
    if (points.size() <= 1) return path;
    DropStraightPoints(points);
    std::vector<Vector3> chain;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) chain.push_back((points[i - 1] + points[i]) * 0.5f);
        chain.push_back(points[i]);
    }
    // n points make 2n - 1 chain entries, and one to three remain after this loop. Three points
    // give five entries: one segment over the first four, then a straight one from the fourth to
    // the fifth.
    size_t k = 0;
    for (; k + 3 < chain.size(); k += 3)
        path->segments.push_back(Segment(chain[k], chain[k + 1], chain[k + 2], chain[k + 3]));
    const size_t left = chain.size() - k;
    if (left == 2) {
        const Vector3 a = chain[k], b = chain[k + 1];
        path->segments.push_back(Segment(a, a + (b - a) * 0.33f, a + (b - a) * 0.66f, b));
    } else if (left == 3) {
        const Vector3 a = chain[k], b = chain[k + 1], c = chain[k + 2];
        path->segments.push_back(Segment(a, a + (b - a) * 0.66f, b + (c - b) * 0.33f, c));
    } else if (left == 1 && !path->segments.empty()) {
        path->segments.back()->Item(3, chain[k]);
    }
    SmoothJoints(path->segments);
    return path;
}

void BezierPathFromWaypoints::GenerateFromWaypoints() {
    if (!referencesAreOK()) return;
    std::vector<Vector3> points;
    for (int i = 0; i < wpPath->count(); ++i) points.push_back(wpPath->Item(i));
    // A new path object goes in, so a follower already moving keeps the one it took.
    bezierPath->SetPath(Generate(std::move(points)));
}

}  // namespace Kelvo
