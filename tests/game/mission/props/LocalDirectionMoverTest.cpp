/*
 * Flies one mover through its whole run and samples it at set moments. The mover's fields are
 * filled through reflection, StartMove wakes the inactive object, and RunFrames then advances it
 * in steps of 0.02 s, so 50 frames make a second. The checks build on each other: each reads the
 * state after the frames run so far, so changing one frame count shifts the later ones.
 */
#include <gtest/gtest.h>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "game/mission/props/LocalDirectionMover.h"

namespace PropsTests {
using namespace Kelvo;

class LocalDirectionMoverTest : public FrameworkTests::FrameworkTest {
protected:
    // V must be exactly the field's own type, because the cast goes unchecked: 1.0f fits a float
    // field where a plain 1 would write an int.
    template <class V>
    static void Set(LocalDirectionMover& mover, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<LocalDirectionMover>().FindField(field)->At(&mover)) = std::move(value);
    }
};

TEST_F(LocalDirectionMoverTest, ItSpeedsUpTowardsThePointLevelsOutAndSwitchesOffOnceItsTimeIsUp) {
    auto object = Engine::GameObject::Create("Aircraft");
    auto mover = object->AddComponent<LocalDirectionMover>();
    Set(*mover, "startSpeed", Engine::Vector3(0, 0, 10));
    Set(*mover, "acceleration", Engine::Vector3(0, 0, 2));
    Set(*mover, "accelerationTime", 1.0f);
    Set(*mover, "startRotation", Engine::Vector3(0, 0, -12));
    Set(*mover, "rotationSpeed", 4.0f);
    object->SetActive(false);

    // Started facing +x: it flies along its own forward axis, whatever its roll.
    mover->StartMove({0, 25, 0}, {100, 25, 0}, 6);
    EXPECT_TRUE(object->activeSelf());
    RunFrames(50);
    EXPECT_NEAR(mover->speed().z, 12, 1e-3) << "it speeds up for its acceleration time alone";
    RunFrames(50);
    EXPECT_NEAR(mover->speed().z, 12, 1e-3);
    // First second: 10 * 1 + 2 * 1 / 2 = 11 units. Second one at a steady 12: 12 more, so x is 23.
    EXPECT_NEAR(object->transform().position().x, 10 + 1 + 12, 0.1);
    EXPECT_NEAR(object->transform().position().y, 25, 1e-3);
    EXPECT_NEAR(object->transform().position().z, 0, 1e-3);

    RunFrames(100);  // 4 s in: the 12 degrees of roll are turned away at 4 degrees a second
    const Engine::Quaternion level = Engine::Quaternions::LookRotation({1, 0, 0});
    EXPECT_NEAR(glm::abs(glm::dot(object->transform().rotation(), level)), 1, 1e-4);

    // 299 frames are 5.98 s, still inside the six; two more make 6.02 s.
    RunFrames(99);
    EXPECT_TRUE(object->activeSelf());
    RunFrames(2);
    EXPECT_FALSE(object->activeSelf()) << "it switches off in the first frame past its six seconds";
}

}  // namespace PropsTests
