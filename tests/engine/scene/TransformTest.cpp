/*
 * Checks the transform hierarchy: world poses derived from local ones, reparenting, mirrored scale
 * and sibling order. Each test builds a small tree in the active scene, changes local or world
 * values and reads back the other side, which has to be right without running a frame. Vectors are
 * compared through Near, since rotations leave small rounding errors. The fixture gathers logged
 * errors, which is how a refused reparenting is noticed.
 */
#include <glm/gtc/epsilon.hpp>

#include "SceneFixture.h"

namespace Engine {
namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // The tolerance is absolute and applies to each component by itself. Angles are not wrapped,
    // so 360 and 0 degrees count as different.
    if (glm::all(glm::epsilonEqual(actual, expected, 1e-4f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

using TransformTest = SceneTest;

TEST_F(TransformTest, TheWorldPoseIsRightAtOnceAfterAWriteAbove) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(child->transform().position(), {0, 0, 1}));
    parent->transform().SetLocalPosition({5, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), a yaw of
    // 90 degrees turns it into (2, 0, 0), and the parent's offset gives (7, 0, 0). The earlier
    // read of position() matters, as it would expose a cached pose that the parent's writes failed
    // to invalidate.
    EXPECT_TRUE(Near(child->transform().position(), {7, 0, 0}));
    EXPECT_TRUE(Near(child->transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {2, 2, 2}));
    child->transform().SetPosition({5, 0, 0});
    EXPECT_TRUE(Near(child->transform().localPosition(), {0, 0, 0}));
    // The same steps undone: subtracting the parent's position gives (0, 0, -4), turning back by
    // 90 degrees gives (4, 0, 0), and halving gives (2, 0, 0).
    EXPECT_TRUE(Near(parent->transform().InverseTransformPoint({5, 0, -4}), {2, 0, 0}));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    b->transform().SetLocalPosition({10, 0, 0});
    b->transform().SetLocalEulerAngles({0, 90, 0});
    auto item = GameObject::Create("item");
    item->transform().SetLocalPosition({1, 2, 3});
    item->transform().SetParent(&b->transform());
    EXPECT_TRUE(Near(item->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(item->transform().eulerAngles(), {0, 0, 0}));
    item->transform().SetParent(&a->transform(), false);
    // Keeping the world pose under b, which is yawed by 90, left a local yaw of -90, reported as
    // 270. Passing false carries that local value over unchanged to the new parent.
    EXPECT_TRUE(Near(item->transform().localEulerAngles(), {0, 270, 0}));
    item->transform().SetParent(nullptr);
    EXPECT_EQ(item->transform().parent(), nullptr);
    // An object that loses its parent joins the end of the scene's root list.
    EXPECT_EQ(SceneManager::active().roots().back(), item);
    // A parent cannot go under its own child.
    item->transform().SetParent(&a->transform());
    a->transform().SetParent(&item->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    // The refused call leaves the hierarchy as it was and logs a single error; the valid moves
    // before it log none.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TransformTest, NegativeScaleMirrors) {
    auto mirror = GameObject::Create("mirror");
    mirror->transform().SetLocalScale({-1, 1, 1});
    auto child = GameObject::Create("child", &mirror->transform());
    child->transform().SetLocalPosition({3, 1, 0});
    // Only x is negated by the parent's scale, so 3 becomes -3 while y stays 1.
    EXPECT_TRUE(Near(child->transform().position(), {-3, 1, 0}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {-1, 1, 1}));
}

TEST_F(TransformTest, SiblingOrderIsKeptAndCanBeChanged) {
    auto parent = GameObject::Create("parent");
    auto a = GameObject::Create("a", &parent->transform());
    auto b = GameObject::Create("b", &parent->transform());
    auto c = GameObject::Create("c", &parent->transform());
    c->transform().SetAsFirstSibling();
    a->transform().SetAsLastSibling();
    std::string order;
    for (size_t i = 0; i < parent->transform().childCount(); ++i)
        order += parent->transform().GetChild(i).gameObject().name();
    // From a, b, c, moving c to the front gives c, a, b, and moving a to the end gives c, b, a.
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1u);
    EXPECT_EQ(parent->transform().Find("b"), &b->transform());
}

}  // namespace
}  // namespace Engine
