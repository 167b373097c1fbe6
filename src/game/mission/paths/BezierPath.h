#pragma once
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/mission/paths/IPathSegment.h"

namespace Kelvo {

/// A segment of four stored points.
class PathSegmentFromVectors : public Engine::Object, public IPathSegment {
public:
    static void Describe(Engine::Type<PathSegmentFromVectors>& type) {
        type.Name("Kelvo::PathSegmentFromVectors")
            .Interface<IPathSegment>()
            .Field("points", &PathSegmentFromVectors::points);
    }
    PathSegmentFromVectors() = default;
    PathSegmentFromVectors(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3)
        : points{p0, p1, p2, p3} {}
    Engine::Vector3 Item(int index) const override { return points.at(static_cast<size_t>(index)); }
    void Item(int index, const Engine::Vector3& value) override { points.at(static_cast<size_t>(index)) = value; }

    /// Four points.
    std::vector<Engine::Vector3> points = std::vector<Engine::Vector3>(4, Engine::Vector3(0, 0, 0));
};

/// A segment whose control points are four objects of the scene.
class PathSegmentFromTransformMono : public Engine::Component, public IPathSegment {
public:
    static void Describe(Engine::Type<PathSegmentFromTransformMono>& type) {
        type.Name("Kelvo::PathSegmentFromTransformMono")
            .Base<Engine::Component>()
            .Interface<IPathSegment>()
            .Field("points", &PathSegmentFromTransformMono::points);
    }
    Engine::Vector3 Item(int index) const override;
    void Item(int index, const Engine::Vector3& value) override;

    std::vector<Engine::Ref<Engine::Transform>> points;
};

/// A place on a Bezier path: the segment and the curve parameter in it, 0 at its start and 1 at its end.
class BezierPathPosition : public Engine::Object {
public:
    BezierPathPosition() = default;
    BezierPathPosition(int segment, float position) : segmentIndex(segment), positionInSegment(position) {}
    int segmentIndex = 0;
    float positionInSegment = 0;
};

class BezierPath;

/// What hands out a Bezier path.
class IBezierPathSupplier {
public:
    virtual ~IBezierPathSupplier() = default;
    virtual Engine::Ref<BezierPath> GetBezierPath() = 0;
};

/// A smooth path of cubic segments, meant to join end to start.
class BezierPath : public Engine::Object, public IBezierPathSupplier {
public:
    static void Describe(Engine::Type<BezierPath>& type) {
        type.Name("Kelvo::BezierPath").Interface<IBezierPathSupplier>().Owned("segments", &BezierPath::segments);
    }
    Engine::Ref<BezierPath> GetBezierPath() override { return Engine::Ref<BezierPath>(this); }

    Engine::Vector3 GetPointPositionOnPath(const BezierPathPosition& position) const;
    /// Not normalised: its length is the path's speed per unit of the parameter.
    Engine::Vector3 GetPointTangent(const BezierPathPosition& position) const;
    /// Moves the position by a distance along the path; the distance left over beyond either end, else 0.
    float Step(BezierPathPosition& position, float distance) const;
    /// The sampled point nearest to a world point; `pointer` is set to it (made when absent).
    Engine::Vector3 EstimateClosestPoint(const Engine::Vector3& worldPoint, Engine::Ref<BezierPathPosition>& pointer,
                                         int segmentSubdivision) const;
    /// Chord lengths, `segmentSubdivision` chords a segment (at least one).
    float EstimatePathLength(int segmentSubdivision) const;
    /// From the start of the path up to `end`, the last chord ending exactly there.
    float EstimatePathLength(const BezierPathPosition& end, int segmentSubdivision) const;
    /// From `start` to `end`; 0 when `start` lies on a later segment.
    float EstimatePathLength(const BezierPathPosition& start, const BezierPathPosition& end,
                             int segmentSubdivision) const;

    std::vector<Engine::Ref<IPathSegment>> segments;

private:
    float Speed(int segment, float t) const;
};

/// A component that supplies the path it holds.
class BezierPathCreator : public Engine::Component, public IBezierPathSupplier {
public:
    static void Describe(Engine::Type<BezierPathCreator>& type) {
        type.Name("Kelvo::BezierPathCreator")
            .Base<Engine::Component>()
            .Interface<IBezierPathSupplier>()
            .Owned("path", &BezierPathCreator::m_Path);
    }
    Engine::Ref<BezierPath> GetBezierPath() override { return m_Path; }
    void SetPath(Engine::Ref<BezierPath> path) { m_Path = std::move(path); }
    /// Lays a new segment of four child points 3 m apart on from the end of the path (or forward from this object),
    /// its last two points drawn apart sideways, so that an author has a curve to shape.
    void AddSegment();
    /// Takes the last segment off, and its points with it when they are children made by `AddSegment`.
    void DeleteLastSegment();

private:
    Engine::Ref<BezierPath> m_Path;
};

}  // namespace Kelvo
