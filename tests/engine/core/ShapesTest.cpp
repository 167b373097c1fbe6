/*
 * Checks curves, gradients, simple geometry and the insertion-ordered map, together with their
 * reflection data. Most expected values can be worked out by hand from the few keys or corners
 * given. The map is also filled through its type description, which is how code that knows no
 * concrete type would write to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/core/Gradient.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"

namespace ShapesTest {
using namespace Engine;

TEST(AnimationCurve, HermiteKeysAndWrapModes) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(1, linear.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(2, linear.Evaluate(7));
    EXPECT_FLOAT_EQ(0, linear.Evaluate(-1));
    linear.postWrapMode = WrapMode::Loop;
    // Looping takes 1.25 back to 0.25, and the slope of 2 makes that 0.5.
    EXPECT_FLOAT_EQ(0.5f, linear.Evaluate(1.25f));
    linear.postWrapMode = WrapMode::PingPong;
    // Ping-pong mirrors 1.25 to 0.75, which gives 1.5.
    EXPECT_FLOAT_EQ(1.5f, linear.Evaluate(1.25f));
    EXPECT_FLOAT_EQ(0.5f, AnimationCurve::UnitEaseInOut().Evaluate(0.5f));
    // An ease starts flat, so it lies below the straight line early on.
    EXPECT_LT(AnimationCurve::UnitEaseInOut().Evaluate(0.1f), 0.1f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(0, AnimationCurve().Evaluate(3));
}

TEST(AnimationCurve, OvershootAndStepsAreKept) {
    // A curve that rises past 1 and settles at 0.8, as an ease may.
    AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.3f, 0, 0}, {1, 0.8f, 0, 0}});
    EXPECT_FLOAT_EQ(1.3f, overshoot.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(0.8f, overshoot.Evaluate(1));
    // An infinite outgoing tangent holds the key's value up to the next key instead of
    // interpolating.
    AnimationCurve stepped({{0, 1, 0, INFINITY}, {1, 3, 0, 0}});
    EXPECT_EQ(1, stepped.Evaluate(0.9f));
    // The new key is sorted in by time, and its index between the two old keys is returned.
    EXPECT_EQ(1, stepped.AddKey({0.5f, 2, 0, 0}));
    EXPECT_EQ(3, stepped.length());
}

TEST(Gradient, BlendAndFixed) {
    // Colour and alpha have separate key lists, so at 0.5 red fades into blue while alpha falls
    // from 1 to 0 on its own.
    Gradient gradient({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
    const Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(0.5f, middle.r);
    EXPECT_FLOAT_EQ(0.5f, middle.b);
    EXPECT_FLOAT_EQ(0.5f, middle.a);
    EXPECT_EQ((Color{0, 0, 1, 0}), gradient.Evaluate(2));
    gradient.mode = GradientMode::Fixed;
    // Fixed mode takes the next key at or after the time: 0.5 already shows the key at 1, and 0
    // shows the key at 0.
    EXPECT_EQ((Color{0, 0, 1, 0}), gradient.Evaluate(0.5f));
    EXPECT_EQ((Color{1, 0, 0, 1}), gradient.Evaluate(0));
    EXPECT_EQ(Color{}, Gradient().Evaluate(0.3f));
}

TEST(Geometry, RayMeetsBoxAndPlane) {
    // A centre and half sizes: the box spans 9 to 11 along z, so a ray from the origin enters at
    // 9.
    const Bounds box{{0, 0, 10}, {1, 1, 1}};
    float distance = 0;
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), distance));
    EXPECT_FLOAT_EQ(9, distance);
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 10}, {0, 0, 1}), distance));
    EXPECT_FLOAT_EQ(-1, distance);  // from inside, the entry lies behind
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}), distance));
    EXPECT_FALSE(box.IntersectRay(Ray({0, 5, 0}, {0, 0, 1}), distance));
    // A ray without a direction hits nothing, even though a division by its components would be
    // undefined.
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 0}), distance));

    // Built from a normal and a point, so the plane lies at y = 2 and a ray falling from 5 meets
    // it after 3.
    const Plane ground(Vector3(0, 1, 0), Vector3(0, 2, 0));
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(3, enter);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    // A plane behind the ray is a miss, yet the signed distance is still written.
    EXPECT_FLOAT_EQ(-3, enter);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(3, ground.GetDistanceToPoint({4, 5, 4}));
}

TEST(Geometry, RectAndBoundsEdges) {
    const Rect rect{0, 0, 10, 5};
    EXPECT_TRUE(rect.Contains({0, 0}));
    // The lower edges belong to the rectangle and the upper ones do not, so adjoining rectangles
    // never share a point.
    EXPECT_FALSE(rect.Contains({10, 2}));
    EXPECT_TRUE(rect.Overlaps({9, 4, 5, 5}));
    // Touching along x = 10 is not an overlap.
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));
    // Zero size is still a point at the origin, not an empty box, so the origin stays inside as
    // the box grows.
    Bounds box{{0, 0, 0}, {0, 0, 0}};
    box.Encapsulate(Vector3{2, -2, 1});
    EXPECT_EQ(Vector3(0, -2, 0), box.min());
    EXPECT_EQ(Vector3(2, 0, 1), box.max());
    EXPECT_TRUE(box.Contains({1, -1, 0.5f}));
}

TEST(Geometry, AnEmptyBoxHoldsNothingUntilItTakesSomethingIn) {
    Bounds box = Bounds::Empty();
    EXPECT_TRUE(box.IsEmpty());
    // Moving an empty box must not turn it into a real one.
    EXPECT_TRUE(box.Transformed(glm::translate(Matrix4(1), Vector3(5))).IsEmpty());
    box.Encapsulate(Bounds::Empty());
    EXPECT_TRUE(box.IsEmpty());
    box.Encapsulate(Vector3{3, 4, 5});
    EXPECT_EQ(Bounds::MinMax({3, 4, 5}, {3, 4, 5}), box) << "the first point is all of it, not the origin too";
    box.Encapsulate(Bounds::MinMax({0, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(Bounds::MinMax({0, 0, 0}, {3, 4, 5}), box);
    const Bounds moved = box.Transformed(glm::translate(Matrix4(1), Vector3(1, 0, 0)));
    EXPECT_EQ(Vector3(1, 0, 0), moved.min());
    EXPECT_EQ(Vector3(4, 4, 5), moved.max());
}

TEST(OrderedMap, KeepsInsertionOrderThroughErase) {
    OrderedMap<std::string, int> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map["mid"] = 3;
    // Writing to an existing key changes the value and keeps its place at the front.
    map["zeta"] = 4;
    EXPECT_EQ(1u, map.erase("alpha"));
    EXPECT_EQ(0u, map.erase("alpha"));
    map["beta"] = 5;
    std::string order;
    for (const auto& [key, value] : map) order += key + "=" + std::to_string(value) + " ";
    EXPECT_EQ("zeta=4 mid=3 beta=5 ", order);
    EXPECT_TRUE(map.contains("mid"));
    EXPECT_EQ(3, map.find("mid")->second);
    EXPECT_EQ(map.end(), map.find("alpha"));
    // Unlike the index operator, at refuses a missing key instead of adding it.
    EXPECT_THROW(map.at("alpha"), std::out_of_range);
}

struct Palette {
    static void Describe(Type<Palette>& type) { type.Field("colors", &Palette::colors); }
    OrderedMap<std::string, Color> colors;
};

TEST(OrderedMap, DescribedAsAMapOfValues) {
    const TypeInfo& type = TypeOf<Palette>();
    const TypeInfo& field = type.FindField("colors")->type();
    ASSERT_EQ(TypeKind::Map, field.kind);
    Palette palette;
    const std::string key = "gold";
    // Takes the map and the key as untyped pointers and returns the address of the value, adding
    // the entry as the key is new.
    auto* color = static_cast<Color*>(field.findOrAdd(&palette.colors, &key));
    // The field turns the colour's address into that of its g member, and the setter of the
    // member's type writes there.
    TypeOf<Color>().FindField("g")->type().setFloat(TypeOf<Color>().FindField("g")->At(color), 0.5);
    EXPECT_EQ(0.5f, palette.colors["gold"].g);
    EXPECT_EQ(TypeKind::Struct, TypeOf<Vector3>().kind);
    EXPECT_EQ("z", TypeOf<Vector3>().fields[2].name);
    EXPECT_EQ("w", TypeOf<Quaternion>().fields[3].name);
    EXPECT_NE(nullptr, Types::Find("Engine::Rect"));
    EXPECT_NE(nullptr, TypeOf<AnimationCurve>().FindField("keys"));
    Color parsed;
    EXPECT_TRUE(parsed.ParseHex("#0C2147"));
    // The first hex pair, 0C, is 12 of 255.
    EXPECT_NEAR(12 / 255.0f, parsed.r, 1e-6f);
    EXPECT_FALSE(parsed.ParseHex("12345"));
}

}  // namespace ShapesTest
