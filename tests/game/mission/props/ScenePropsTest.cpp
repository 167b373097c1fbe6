/*
 * Checks four moving props, each in two ways where it can: the static functions get plain numbers,
 * and a component on a small hand-built hierarchy runs for some frames. Set fills fields by their
 * reflected names and Child supplies the transforms those fields point to. Objects whose settings
 * must be there at activation are switched off first, filled, and then switched on.
 */
#include <gtest/gtest.h>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "game/mission/props/Escalator.h"
#include "game/mission/props/FlashingLight.h"
#include "game/mission/props/VehicleWanderBehaviour.h"
#include "game/mission/props/WheelsRotate.h"

namespace PropsTests {
using namespace Kelvo;
using Engine::Vector3;

class ScenePropsTest : public FrameworkTests::FrameworkTest {
protected:
    // The field is found by its name at run time and written through an unchecked cast, so V has
    // to match the declared type exactly, down to float against int.
    template <class T, class V>
    static void Set(T& component, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&component)) = std::move(value);
    }
    static Engine::Ref<Engine::Transform> Child(Engine::GameObject& parent, const char* name, Vector3 at) {
        auto child = Engine::GameObject::Create(name, &parent.transform());
        child->transform().SetLocalPosition(at);
        return Engine::Ref<Engine::Transform>(&child->transform());
    }
};

TEST_F(ScenePropsTest, EscalatorStepsClimbAndTheLandingsSlideLevelJumpingBackEachLoop) {
    // The direction comes out as (0, 0.6, 0.8). Its unit length makes the length of an offset
    // equal to time * speed.
    const Vector3 up = glm::normalize(Vector3(0, 3, 4));
    for (float time : {0.f, 0.5f, 1.9f}) {
        const Vector3 steps = Escalator::BaseOffset(up, time, 2, 1.5f);
        EXPECT_NEAR(glm::length(steps), time * 1.5f, 1e-4f) << time;
        EXPECT_NEAR(Escalator::LandingOffset(up, time, 2, 1.5f).y, 0, 1e-6f);
    }
    // 2.5 s in a loop of 2 s is 0.5 s into the second one: 0.5 * 1.5 = 0.75.
    EXPECT_NEAR(glm::length(Escalator::BaseOffset(up, 2.5f, 2, 1.5f)), 0.75f, 1e-4f) << "back at the start each loop";

    auto object = Engine::GameObject::Create("Escalator");
    auto escalator = object->AddComponent<Escalator>();
    Set(*escalator, "top", Child(*object, "Top", {0, 3, 4}));
    Set(*escalator, "bottom", Child(*object, "Bottom", {0, 0, 0}));
    // The steps start halfway between bottom and top, which is why the checks below subtract 1.5
    // from y and 2 from z.
    Set(*escalator, "base", Child(*object, "Steps", {0, 1.5f, 2}));
    Set(*escalator, "animTime", 1.0f);
    RunFrames(20);  // 0.4 s
    const Vector3 steps = object->transform().Find("Steps")->position();
    EXPECT_GE(steps.y, 1.5f) << "the steps run up the escalator, never past one loop";
    EXPECT_LT(steps.y, 1.5f + 0.6f);
    // The climb keeps the 3 to 4 slope of the top above the bottom, cross-multiplied to avoid a
    // division by a travel that may be zero.
    EXPECT_NEAR((steps.z - 2) * 3, (steps.y - 1.5f) * 4, 1e-3f);
    EXPECT_EQ(object->transform().Find("Bottom")->position().y, 0) << "the landings stay level";
}

TEST_F(ScenePropsTest, ALampKeepsItsRhythmUnlessItIsOneThatChangesIt) {
    for (bool changing : {false, true}) {
        auto object = Engine::GameObject::Create("Lamp");
        object->SetActive(false);
        auto lamp = object->AddComponent<FlashingLight>();
        Set(*lamp, "changingFlashingFrequency", changing);
        // The range lies well above the 5 that an unchanged lamp reads, so a value of at least 30
        // can only come from a change.
        Set(*lamp, "flashingFrequencyRange", Engine::Vector2(30, 40));
        Set(*lamp, "timerRange", Engine::Vector2(0.1f, 0.2f));
        object->SetActive(true);
        // 0.6 s, three times the longest timer of 0.2 s, so a changing lamp has had time to
        // change.
        RunFrames(30);
        if (changing)
            EXPECT_GE(lamp->flashingFrequency(), 30);
        else
            EXPECT_EQ(lamp->flashingFrequency(), 5);
    }
}

TEST_F(ScenePropsTest, WheelsRollWithTheDistanceAndTheFrontPairSteersIntoATurn) {
    EXPECT_NEAR(WheelsRotate::SignedTurn({0, 0, 1}, {1, 0, 1}), 45, 1e-3f) << "a turn to the right";
    EXPECT_NEAR(WheelsRotate::SignedTurn({0, 0, 1}, {-1, 0, 1}), -45, 1e-3f);
    EXPECT_EQ(WheelsRotate::SignedTurn({0, 0, 0}, {0, 0, 1}), 0);

    auto car = Engine::GameObject::Create("Car");
    car->SetActive(false);
    auto wheels = car->AddComponent<WheelsRotate>();
    auto front = Child(*car, "Front", {0, 0.4f, 1.5f});
    auto back = Child(*car, "Back", {0, 0.4f, -1.5f});
    Set(*wheels, "frontWheels", std::vector<Engine::Ref<Engine::Transform>>{front});
    Set(*wheels, "backWheels", std::vector<Engine::Ref<Engine::Transform>>{back});
    car->SetActive(true);
    // One frame moves the car 0.02 units in 0.02 s, which is 1 m/s, and turns it a degree to the
    // right. Position and rotation are set from outside, so the wheels have to derive both roll
    // and steering from how the transform changed between frames.
    for (int frame = 0; frame < 10; ++frame) {
        car->transform().SetPosition(car->transform().position() + car->transform().forward() * 0.02f);
        car->transform().SetRotation(car->transform().rotation() * Engine::Quaternions::AngleAxis(1, {0, 1, 0}));
        RunFrames(1);
    }
    const float rolled = Engine::Quaternions::ToEuler(back->localRotation()).x;
    EXPECT_NEAR(rolled, 10, 0.5f) << "1 m/s gives a degree a frame";
    EXPECT_GT(Engine::Quaternions::ToEuler(front->localRotation()).y, 5) << "steered right into the turn";
}

TEST_F(ScenePropsTest, AWanderingVehicleTurnsOnlyWhileRollingAndStaysPutForANearTarget) {
    EXPECT_EQ(VehicleWanderBehaviour::TurnRate(90, 0, 4), 0);
    // Half speed gives three quarters of the rate, 90 * 0.75 = 67.5, and full speed half of it,
    // 45. A standing vehicle does not turn.
    EXPECT_EQ(VehicleWanderBehaviour::TurnRate(90, 2, 4), 67.5f) << "best at half speed";
    EXPECT_EQ(VehicleWanderBehaviour::TurnRate(90, 4, 4), 45);

    auto area = Engine::GameObject::Create("Area");
    area->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    auto van = Engine::GameObject::Create("Van");
    auto wander = van->AddComponent<VehicleWanderBehaviour>();
    Set(*wander, "wanderArea", Engine::Ref<Engine::Transform>(&area->transform()));
    RunFrames(5);
    EXPECT_FALSE(wander->isMoving) << "every point of so small an area lies within its stopping distance";
    // The van is idle here and still picks up the larger, distant area in a single frame, so it
    // goes on looking for a target while it stands.
    area->transform().SetLocalScale({60, 0, 60});
    area->transform().SetPosition({100, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(wander->isMoving);
}

}  // namespace PropsTests
