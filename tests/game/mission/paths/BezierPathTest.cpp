/*
 * Checks stepping along, measuring and generating Bezier paths. A BezierPathPosition is a cursor
 * made of a segment index and a fraction from 0 to 1 within that segment, and Step moves it in
 * place. Most lengths are taken on a straight path, where fractions turn into distances by plain
 * multiplication, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "PathsFixture.h"
#include "game/mission/paths/BezierPathFromWaypoints.h"

namespace PathsTests {
namespace {

using Kelvo::BezierPath;
using Kelvo::BezierPathPosition;

// The inner control points sit at one and two thirds of each segment, which makes the position
// grow evenly with the fraction: 0.5 in a segment 5 long is 2.5 along it. Each segment starts
// where the one before ends.
Ref<BezierPath> Straight(float length, int segments) {
    auto path = Engine::New<BezierPath>();
    const float each = length / float(segments);
    for (int i = 0; i < segments; ++i) {
        const float z = each * float(i);
        path->segments.push_back(Engine::New<Kelvo::PathSegmentFromVectors>(
            Vector3(0, 0, z), Vector3(0, 0, z + each / 3), Vector3(0, 0, z + 2 * each / 3), Vector3(0, 0, z + each)));
    }
    return path;
}

TEST(BezierPathTest, StepsByDistanceAndReportsWhatIsLeftBeyondEitherEnd) {
    // Two segments of 5. The same cursor runs through all the steps, so each result builds on the
    // one before and the steps cannot be reordered.
    auto path = Straight(10, 2);
    BezierPathPosition at;
    EXPECT_EQ(path->Step(at, 0), 0);
    EXPECT_EQ(at.positionInSegment, 0);
    // 5 of the 7.5 use up the first segment and 2.5 go into the second.
    EXPECT_EQ(path->Step(at, 7.5f), 0);
    EXPECT_EQ(at.segmentIndex, 1);
    EXPECT_NEAR(path->GetPointPositionOnPath(at).z, 7.5f, 1e-4f);
    // Only 2.5 of the 4 are left on the path, so the cursor stops at its end and 1.5 comes back.
    // Going backwards the rest is negative.
    EXPECT_NEAR(path->Step(at, 4), 1.5f, 1e-4f);
    EXPECT_EQ(at.segmentIndex, 1);
    EXPECT_EQ(at.positionInSegment, 1);
    // Back across the joint it lands just before the end of the first segment.
    EXPECT_EQ(path->Step(at, -5.5f), 0);
    EXPECT_EQ(at.segmentIndex, 0);
    EXPECT_NEAR(path->GetPointPositionOnPath(at).z, 4.5f, 1e-4f);
    EXPECT_NEAR(path->Step(at, -6), -1.5f, 1e-4f);
    EXPECT_EQ(at.segmentIndex, 0);
    EXPECT_EQ(at.positionInSegment, 0);
    EXPECT_NEAR(path->EstimatePathLength(0), 10, 1e-4f);
    Ref<BezierPathPosition> nearest;
    // The answer is 6 and not the true 6.2: the estimate picks one of its sample points instead of
    // projecting onto the curve.
    EXPECT_NEAR(path->EstimateClosestPoint({3, 0, 6.2f}, nearest, 10).z, 6, 1e-4f);
    EXPECT_EQ(nearest->segmentIndex, 1);
}

TEST(BezierPathTest, APartOfThePathIsMeasuredFromItsStartToExactlyItsEnd) {
    auto path = Straight(10, 2);
    struct Case {
        BezierPathPosition start, end;
        float length;
    };
    // The first case takes 0.7 * 5 = 3.5 from the first segment and 0.55 * 5 = 2.75 from the
    // second, 6.25 in all. {1, 0} and {0, 1} name the same joint, so the length between them is 0
    // although the end has the lower index. On a straight line the number of chords must not
    // matter.
    for (const Case& c : {Case{{0, 0.3f}, {1, 0.55f}, 6.25f}, Case{{0, 0}, {0, 1}, 5}, Case{{1, 0.2f}, {1, 0.2f}, 0},
                          Case{{1, 0}, {0, 1}, 0}, Case{{0, 0}, {0, 0}, 0}})
        for (int chords : {1, 4, 7})
            EXPECT_NEAR(path->EstimatePathLength(c.start, c.end, chords), c.length, 1e-4f)
                << c.start.segmentIndex << ":" << c.start.positionInSegment << " to " << c.end.segmentIndex << ":"
                << c.end.positionInSegment << " in " << chords;
    EXPECT_NEAR(path->EstimatePathLength(BezierPathPosition(1, 0.5f), 3), 7.5f, 1e-4f);
    EXPECT_EQ(Engine::New<BezierPath>()->EstimatePathLength(BezierPathPosition(0, 1), 3), 0);
}

TEST(BezierPathTest, ARouteBecomesASmoothCurveThroughTheMidpointsOfItsLegs) {
    // The middle point of the first leg lies on a straight line and is dropped.
    auto path = Kelvo::BezierPathFromWaypoints::Generate({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {10, 0, 10}, {10, 0, 20}});
    // Four points remain and give two segments, one for each inner corner.
    ASSERT_EQ(path->segments.size(), 2u);
    EXPECT_EQ(path->segments.front()->Item(0), Vector3(0, 0, 0));
    EXPECT_EQ(path->segments.back()->Item(3), Vector3(10, 0, 20));
    for (size_t i = 0; i + 1 < path->segments.size(); ++i) {
        const auto& a = *path->segments[i];
        const auto& b = *path->segments[i + 1];
        EXPECT_EQ(a.Item(3), b.Item(0));
        // The handles on both sides of a joint lie on one line through it.
        const Vector3 out = Engine::Vectors::Normalize(a.Item(3) - a.Item(2));
        const Vector3 in = Engine::Vectors::Normalize(b.Item(1) - b.Item(0));
        // Both directions are normalized, so the handles may differ in length. 0.999 allows a bend
        // of about 2.5 degrees.
        EXPECT_GT(Engine::Vectors::Dot(out, in), 0.999f);
    }
    // One point has no leg to make a curve from. Two points give a single segment.
    EXPECT_TRUE(Kelvo::BezierPathFromWaypoints::Generate({{1, 2, 3}})->segments.empty());
    EXPECT_EQ(Kelvo::BezierPathFromWaypoints::Generate({{0, 0, 0}, {0, 0, 3}})->segments.size(), 1u);
}

}  // namespace
}  // namespace PathsTests
