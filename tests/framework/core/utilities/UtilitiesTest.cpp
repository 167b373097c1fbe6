/*
 * Checks small stateless helpers for vectors, geometry, camera mapping, lists and colours,
 * together with the debug line store. Most tests pass fixed values in and compare the results,
 * with a tolerance where arithmetic may round. The debug lines are the exception: they are kept in
 * static storage and expire by engine time, so that test clears both the store and the clock
 * before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavTypes.h"
#include "engine/render/Camera.h"
#include "framework/core/utilities/CameraExtensions.h"
#include "framework/core/utilities/ColorEx.h"
#include "framework/core/utilities/DebugTools.h"
#include "framework/core/utilities/GeometryHelpers.h"
#include "framework/core/utilities/ListEx.h"
#include "framework/core/utilities/TypeExtensions.h"
#include "framework/core/utilities/VectorEx.h"

namespace Tarnwick::Core {
namespace {

using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(VectorEx, EditsComponentsAndMeasuresOnTheGround) {
    EXPECT_EQ(VectorEx::X0Z({1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(VectorEx::ReplaceXZ({1, 2, 3}, 7, 8), Vector3(7, 2, 8));
    EXPECT_EQ(VectorEx::MultiplyXY(Vector3(1, 2, 3), 2), Vector3(2, 4, 3));
    EXPECT_EQ(VectorEx::ToXOY({4, 5}), Vector3(4, 0, 5));
    EXPECT_EQ(VectorEx::AddW(Engine::Vector4(1, 2, 3, 4), 1), Engine::Vector4(1, 2, 3, 5));
    // The heights 9 and -9 are ignored, which leaves a 3-4-5 triangle on the ground.
    EXPECT_FLOAT_EQ(VectorEx::PlanarDistance({0, 9, 0}, {3, -9, 4}), 5);
    EXPECT_FLOAT_EQ(VectorEx::DistSquared({0, 0, 0}, {1, 2, 2}), 9);

    // Length 5 is above the maximum of 2, so the vector is scaled by 0.4. The next one has length
    // 0.5, below the minimum of 1, and is doubled.
    ExpectNear(VectorEx::ClampMagnitude({3, 0, 4}, 1, 2), {1.2f, 0, 1.6f});
    ExpectNear(VectorEx::ClampMagnitude({0.3f, 0, 0.4f}, 1, 2), {0.6f, 0, 0.8f});
    // A zero vector has no direction to stretch along, so it stays zero despite the minimum.
    EXPECT_EQ(VectorEx::ClampMagnitude({0, 0, 0}, 1, 2), Vector3(0));
    EXPECT_EQ(VectorEx::ClampMagnitude({1, 1, 0}, 1, 2), Vector3(1, 1, 0));

    // A vector pointing straight up has no ground part, and the angle is given as 0.
    EXPECT_FLOAT_EQ(VectorEx::AnglePlanar({0, 1, 0}, {1, 0, 0}), 0);
    EXPECT_NEAR(VectorEx::AnglePlanar({1, 5, 0}, {0, -2, 1}), 90, 1e-3f);
    EXPECT_NEAR(VectorEx::AnglePlanar({1, 0, 0}, {-1, 0, 0}), 180, 1e-3f);
}

TEST(GeometryHelpers, IntersectsARayWithASphere) {
    const Vector3 center(0, 0, 10);
    // The last two arguments are points: the ray starts at the first and runs through the second.
    // Radius 2 around z = 10 gives hits at 8 and 12, nearest first.
    auto both = GeometryHelpers::LineCircleIntersection(center, 2, {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(both && both->size() == 2);
    ExpectNear((*both)[0], {0, 0, 8});
    ExpectNear((*both)[1], {0, 0, 12});

    // Starting inside the sphere leaves only the exit. It lies beyond the second point, which
    // gives a direction and not an end.
    auto inside = GeometryHelpers::LineCircleIntersection(center, 2, {0, 0, 9}, {0, 0, 9.5f});
    ASSERT_TRUE(inside && inside->size() == 1);
    ExpectNear((*inside)[0], {0, 0, 12});

    auto behind = GeometryHelpers::LineCircleIntersection(center, 2, {0, 0, 20}, {0, 0, 21});
    // Two kinds of miss: a line that meets the sphere only behind the start gives an empty list,
    // while a line that never meets it gives no list.
    ASSERT_TRUE(behind);
    EXPECT_TRUE(behind->empty());
    EXPECT_FALSE(GeometryHelpers::LineCircleIntersection(center, 2, {5, 0, 0}, {5, 0, 1}));
}

TEST(GeometryHelpers, FindsTheClosestPointsOfTwoLines) {
    // Starting at 9 shows that the outputs are written even on failure: parallel lines return
    // false and set both points to zero.
    Vector3 a(9), b(9);
    EXPECT_FALSE(GeometryHelpers::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    EXPECT_EQ(a, Vector3(0));
    EXPECT_EQ(b, Vector3(0));
    // The second line runs along z through x = 3, y = 2, so it is closest to the x axis at z = 0,
    // with a gap of 2.
    EXPECT_TRUE(GeometryHelpers::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {3, 2, 5}, {0, 0, 1}));
    ExpectNear(a, {3, 0, 0});
    ExpectNear(b, {3, 2, 0});
}

TEST(CameraExtensions, MapsDepthFromNearToFarAndBack) {
    for (bool orthographic : {false, true}) {
        Engine::Camera camera;
        camera.orthographic = orthographic;
        camera.nearClip = 1;
        camera.farClip = 101;
        camera.position = {2, 3, 4};
        camera.LookAt({2, 3, 50});
        // The camera stands at z = 4, so the near plane at 1 is z = 5 and maps to -1, and the far
        // plane at 101 is z = 105 and maps to 1.
        ExpectNear(CameraExtensions::WorldToNormalizedViewportPoint(camera, {2, 3, 5}, 1.5f), {0.5f, 0.5f, -1});
        ExpectNear(CameraExtensions::WorldToNormalizedViewportPoint(camera, {2, 3, 105}, 1.5f), {0.5f, 0.5f, 1});
        const Vector3 world(4, 1, 30);
        const Vector3 viewport = CameraExtensions::WorldToNormalizedViewportPoint(camera, world, 1.5f);
        // The way back needs the same aspect ratio of 1.5 as the way there.
        ExpectNear(CameraExtensions::NormalizedViewportToWorldPoint(camera, viewport, 1.5f), world);
    }
}

TEST(DebugTools, KeepsCrossesAndPathsForTheirDuration) {
    Engine::Time::ResetForTests();
    DebugTools::Clear();
    DebugTools::DrawCross({1, 2, 3}, 0.5f, {1, 0, 0, 1}, 1);
    Engine::NavPath path;
    path.corners = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    DebugTools::DrawPath(path, {0, 1, 0, 1}, 5);
    const auto& lines = DebugTools::shownLines();
    // Three lines for the cross, then two for the path's three corners.
    ASSERT_EQ(lines.size(), 5u);
    // The cross reaches 0.5 to either side of its centre: y runs from 2 - 0.5 to 2 + 0.5.
    EXPECT_EQ(lines[1].from, Vector3(1, 1.5f, 3));
    EXPECT_EQ(lines[1].to, Vector3(1, 2.5f, 3));
    EXPECT_EQ(lines[4].to, Vector3(1, 0, 1));
    // Two seconds are past the cross's duration of 1 but within the path's 5.
    Engine::Time::BeginFrame(2);
    EXPECT_EQ(DebugTools::shownLines().size(), 2u) << "the cross has expired, the path has not";
    DebugTools::Clear();
    Engine::Time::ResetForTests();
}

TEST(TypeExtensions, SwapsTheLastElementIntoTheRemovedSlot) {
    std::vector<int> list{1, 2, 3, 4};
    // The last element, 4, takes the slot of the removed 2, so no other elements shift but the
    // order is not kept.
    TypeExtensions::SwapAndRemove(list, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 4, 3}));
    // Index 2 is now the last element, so there is nothing to move into its place.
    TypeExtensions::SwapAndRemove(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 4}));
    TypeExtensions::SwapAndRemove(list, 0);
    TypeExtensions::SwapAndRemove(list, 0);
    EXPECT_TRUE(list.empty());

    enum class Kind { A, B, C };
    std::vector<Kind> kinds{Kind::A, Kind::B, Kind::C, Kind::B};
    EXPECT_TRUE(TypeExtensions::SwapAndRemove(kinds, Kind::B));
    // Only the first B is removed; the B seen here is the one from the end, moved into its slot.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::A, Kind::B, Kind::C}));
    // A value that is not in the list returns false and removes nothing.
    EXPECT_FALSE(TypeExtensions::SwapAndRemove(kinds, Kind(7)));
    EXPECT_EQ(TypeExtensions::ToTimestamp(TimeTools::GetDateTime(86400)), 86400);
    EXPECT_EQ(ColorEx::ReplaceA({0.1f, 0.2f, 0.3f, 1}, 0.5f).a, 0.5f);
}

TEST(ListEx, ShufflesInPlaceKeepingEveryElement) {
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) list[static_cast<size_t>(i)] = i;
    const std::vector<int> original = list;
    // The fixed seed makes every run shuffle alike, so the check that the order changed cannot
    // fail by chance.
    Engine::Random random(7);
    ListEx::Shuffle(list, 0, random);
    // A count of 0 leaves the list as it was.
    EXPECT_EQ(list, original);
    ListEx::Shuffle(list, 2, random);
    EXPECT_NE(list, original);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);
}

}  // namespace
}  // namespace Tarnwick::Core
