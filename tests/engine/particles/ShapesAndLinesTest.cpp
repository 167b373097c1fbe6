/*
 * Checks the geometry behind particles and ribbons: where shapes spawn points and which way these
 * head, how a trail gains and loses points, and how a line turns into a LineStrip. Shapes are
 * sampled many times from fixed seeds and each sample is tested against the shape's own bounds.
 * The trail test is a single running story in which each step relies on the ages and points left
 * by the one before.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/particles/LinePoints.h"
#include "engine/particles/ParticleShapes.h"
#include "engine/particles/ParticleSystemDefinition.h"
#include "engine/particles/TrailPoints.h"
#include "engine/render/LineStrip.h"

#include <cmath>
#include <functional>

namespace Engine::Testing {
namespace {

TEST(ParticleShapesTest, PointsAndDirectionsStayInsideEachShape) {
    struct Case {
        const char* name;
        ShapeType type;
        std::function<bool(const ShapePoint&)> inside;
    };
    const float kSlack = 1e-4f;
    // The limits in these checks mirror the radius of 2, angle of 30 and box of 1 by 2 by 3 set in
    // the loop below. Change both together.
    const Case cases[] = {
        {"sphere", ShapeType::Sphere, [&](const ShapePoint& p) { return glm::length(p.position) <= 2 + kSlack; }},
        {"hemisphere", ShapeType::Hemisphere,
         [&](const ShapePoint& p) { return glm::length(p.position) <= 2 + kSlack && p.position.z >= -kSlack; }},
        {"cone", ShapeType::Cone,
         [&](const ShapePoint& p) {
             // Rounding can push the z of a unit vector slightly past 1, where acos gives NaN, so
             // it is clamped first.
             float off = glm::degrees(std::acos(std::clamp(p.direction.z, -1.f, 1.f)));
             return std::abs(p.position.z) < kSlack && glm::length(p.position) <= 2 + kSlack && off <= 30 + 0.01f;
         }},
        {"box", ShapeType::Box,
         [&](const ShapePoint& p) {
             // Half of each edge, since the box is centred on the origin.
             return std::abs(p.position.x) <= 0.5f + kSlack && std::abs(p.position.y) <= 1 + kSlack &&
                    std::abs(p.position.z) <= 1.5f + kSlack;
         }},
        {"mesh", ShapeType::Mesh,
         [&](const ShapePoint& p) {
             // The triangle lies in the plane y = 0 with its legs along x and z, so x + z <= 1
             // bounds it. The direction must be its normal, and either side is accepted.
             return std::abs(p.position.y) < kSlack && p.position.x >= -kSlack && p.position.z >= -kSlack &&
                    p.position.x + p.position.z <= 1 + kSlack && std::abs(std::abs(p.direction.y) - 1) < kSlack;
         }},
    };
    for (const Case& c : cases) {
        ShapeModule shape;
        shape.type = c.type;
        shape.radius = 2;
        shape.angle = 30;
        shape.boxSize = {1, 2, 3};
        shape.meshTriangles = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
        ParticleShapes shapes;
        // The triangles are handed over before sampling; the other shapes are sampled with the
        // mesh set as well.
        shapes.SetMesh(shape.meshTriangles);
        Random random(3);
        for (int i = 0; i < 500; ++i) {
            ShapePoint point = shapes.Sample(shape, random);
            ASSERT_TRUE(c.inside(point)) << c.name << " at " << point.position.x << "," << point.position.y << ","
                                         << point.position.z;
            ASSERT_NEAR(glm::length(point.direction), 1, 1e-4f) << c.name;
        }
    }
}

TEST(ParticleShapesTest, PlacementMovesAndTurnsTheShape) {
    ShapeModule shape;
    shape.type = ShapeType::Cone;
    // Zero angle and zero radius shrink the cone to a single ray, so the result does not depend on
    // the random draw.
    shape.angle = 0;
    shape.radius = 0;
    shape.position = {0, 1, 0};
    shape.rotation = {-90, 0, 0};  // pitched up
    ParticleShapes shapes;
    Random random(1);
    ShapePoint point = shapes.Sample(shape, random);
    EXPECT_NEAR(point.position.y, 1, 1e-5f);
    EXPECT_NEAR(point.direction.y, 1, 1e-5f) << "a cone pitched up by 90 degrees points up";
}

TEST(TrailPointsTest, PointsAgeOutAndStopComingWhileNotEmitting) {
    TrailPoints trail(8);
    trail.time = 0.45f;
    trail.minVertexDistance = 0.1f;
    // After five steps the ages run from 0.4 down to 0, all within the trail's time of 0.45, and
    // the points lie 0.2 apart, beyond the minimum of 0.1.
    for (int i = 0; i < 5; ++i) trail.Advance({0, 0, 0.2f * static_cast<float>(i)}, 0.1f);
    EXPECT_EQ(trail.positionCount(), 5);
    EXPECT_FLOAT_EQ(trail.GetPosition(0).z, 0.8f) << "newest first";
    // The new spot is just 0.05 from the last one, and the oldest point is now 0.5 s old.
    trail.Advance({0, 0, 0.85f}, 0.1f);
    EXPECT_EQ(trail.positionCount(), 4) << "the oldest ran out, and a point too close to the last is not kept";
    trail.emitting = false;
    // Ageing goes on without emission: after 0.3 s more the four ages are 0.7, 0.6, 0.5 and 0.4,
    // so one point survives. The far-off position adds none.
    for (int i = 0; i < 3; ++i) trail.Advance({0, 0, 5}, 0.1f);
    EXPECT_EQ(trail.positionCount(), 1);
    trail.emitting = true;
    // These 20 points span just 0.2 s, so it is the capacity of 8 that limits them and not their
    // age.
    for (int i = 0; i < 20; ++i) trail.Advance({0, 0, static_cast<float>(i)}, 0.01f);
    EXPECT_EQ(trail.positionCount(), 8) << "a full trail drops its oldest point";
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST(LinePointsTest, HandsItsPointsWidthAndColourToTheRibbon) {
    LinePoints line;
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {1, 0, 0});
    line.SetWidths(0.2f, 0.1f);
    line.SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
    // Points are now local to the matrix given to CopyTo, which lifts them by 3.
    line.useWorldSpace = false;
    LineStrip strip;
    line.CopyTo(strip, glm::translate(Matrix4(1), Vector3(0, 3, 0)));
    ASSERT_EQ(strip.points.size(), 2u);
    EXPECT_FLOAT_EQ(strip.points[1].y, 3);
    // Halfway along, the width is the mean of 0.2 and 0.1; red and alpha both fall from 1 to 0 and
    // so stand at 0.5.
    EXPECT_NEAR(strip.WidthAt(0.5f), 0.15f, 1e-5f);
    Color middle = strip.ColorAt(0.5f);
    EXPECT_NEAR(middle.r, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.a, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Engine::Testing
