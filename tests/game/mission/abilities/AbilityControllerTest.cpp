/*
 * Drives ability controllers frame by frame with an ability that merely counts its uses, and
 * checks when a use is accepted, what the listeners hear and how the charge timer moves. A
 * controller is built with its ability in place, frames are run until it is ready, and a start
 * then raises events that the fixture collects as strings. Two controllers sharing a group show
 * how one use delays the other.
 */
#include <gtest/gtest.h>

#include "../../../engine/world/WorldFixture.h"
#include "engine/scene/GameObject.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace MissionTests {
namespace {

using Engine::Ref;

/// An ability that only counts its uses; its run time is set by the test.
class CountingAbility : public Kelvo::AbstractAbility {
public:
    static void Describe(Engine::Type<CountingAbility>& type) {
        type.Name("MissionTests::CountingAbility").Base<Kelvo::AbstractAbility>();
    }
    float initialTimerValue() const override { return runSeconds; }
    // The timer is below zero during a run, and the share of the run is worked out from it: with 2
    // s, -2 gives 0 and -0.5 gives 0.75. The check on runSeconds keeps an instant ability from
    // dividing by zero.
    float GetAbilityProgress(float innerTimer) const override {
        if (innerTimer >= 0 || runSeconds <= 0) return AbstractAbility::GetAbilityProgress(innerTimer);
        return (runSeconds + innerTimer) / runSeconds;
    }
    void DoAbility() override { ++uses; }
    float runSeconds = 0;
    int uses = 0;
};
KELVO_REGISTER(CountingAbility);

class AbilityControllerTest : public Engine::Testing::WorldTest {
protected:
    /// A controller whose ability charges in 10 s and runs for `runSeconds`.
    Ref<Kelvo::AbilityController> Controller(const char* name, float runSeconds) {
        auto object = Engine::GameObject::Create(name);
        auto controller = object->AddComponent<Kelvo::AbilityController>();
        auto ability = Engine::GameObject::Create(std::string(name) + " ability")->AddComponent<CountingAbility>();
        ability->SetChargeTime(10);
        ability->runSeconds = runSeconds;
        controller->usedAbility = ability;
        return controller;
    }
    void Listen(Kelvo::AbilityController& controller) {
        controller.AbilityStarted.Add(this, [this](float seconds) { heard.push_back("started " + Number(seconds)); });
        controller.AbilityEnded.Add(this, [this] { heard.emplace_back("ended"); });
        // This listener matters beyond lastProgress: a controller without one does not report the
        // end of a run, as the last test here shows.
        controller.AbilityChargeUpdated.Add(this, [this](float progress, float) { lastProgress = progress; });
    }
    // Rounds to whole tenths so that float noise cannot break a string comparison: 2.01 becomes
    // "20". The half added before the cast rounds correctly for values from zero up.
    static std::string Number(float value) { return std::to_string(static_cast<int>(value * 10 + 0.5f)); }

    std::vector<std::string> heard;
    float lastProgress = -1;
};

TEST_F(AbilityControllerTest, ARunReportsItsTimeAndEndsOnceAnInstantOneEndsTheNextFrame) {
    struct Case {
        float runSeconds;
        // At 30 frames a second 2.01 s is 60.3 frames, so the run ends on the 61st; the extra
        // hundredth keeps the end clear of the boundary at 60.
        int framesToEnd;
    };
    for (Case c : {Case{0, 1}, Case{2.01f, 61}}) {
        SCOPED_TRACE(c.runSeconds);
        heard.clear();
        auto controller = Controller("Hero", c.runSeconds);
        Frames(1);
        ASSERT_TRUE(controller->IsReadyToStartAbility()) << "a controller that starts after loading begins ready";
        Listen(*controller);
        controller->FireEvents();
        // Whatever FireEvents sent to the new listeners is dropped, so the list holds just what
        // the start causes.
        heard.clear();
        controller->StartAbility();
        EXPECT_EQ(controller->used(), 1);
        EXPECT_FALSE(controller->IsReadyToStartAbility());
        ASSERT_EQ(heard, std::vector<std::string>{"started " + Number(c.runSeconds)});
        Frames(c.framesToEnd - 1);
        EXPECT_EQ(heard.size(), 1u) << "not ended yet";
        Frames(1);
        EXPECT_EQ(heard.back(), "ended");
        Frames(3);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "ended"), 1) << "once a start";
        controller->StartAbility();
        EXPECT_EQ(controller->used(), 1) << "a tap before the charge is ignored";
    }
}

TEST_F(AbilityControllerTest, OneUseHoldsTheGroupBackForItsDelayAndPausedChargesStandStill) {
    auto group = Engine::New<Kelvo::AbilityGroup>();
    auto first = Controller("First", 0);
    auto second = Controller("Second", 0);
    first->LoadAbilitiesAsync({}, group).Forget();
    second->LoadAbilitiesAsync({}, group).Forget();
    // The group's last use counts from the clock's start: let its delay pass first.
    Frames(40);
    ASSERT_TRUE(first->IsReadyToStartAbility() && second->IsReadyToStartAbility());
    first->StartAbility();
    EXPECT_TRUE(group->wasAbilityTriggered());
    Frames(1);
    EXPECT_FALSE(second->IsReadyToStartAbility()) << "pulled back below the charge";
    // That is 9.067. The tolerance is smaller than one frame's 0.033, so a timer off by a single
    // frame fails.
    EXPECT_NEAR(second->innerTimer(), 10 - 1 + 2.0f / 30, 0.01f) << "the delay, then this frame's charge";
    // Thirty frames add one second, which takes 9.067 past the charge of 10.
    Frames(30);
    EXPECT_TRUE(second->IsReadyToStartAbility()) << "ready once the delay has passed";

    Listen(*first);
    Engine::Time::SetTimeScale(0);
    // The first controller is still in the middle of its charge here, so its timer would move if
    // time did.
    const float before = first->innerTimer();
    Frames(10);
    EXPECT_FLOAT_EQ(first->innerTimer(), before);
    // The time scale is shared state; left at zero it would freeze whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(AbilityControllerTest, WithoutChargeListenersTheStartStillRunsButNeverEnds) {
    auto controller = Controller("Hero", 0);
    Frames(1);
    auto ability = controller->usedAbility.As<CountingAbility>();
    bool ended = false;
    controller->AbilityEnded.Add(this, [&ended] { ended = true; });
    controller->StartAbility();
    // With a charge listener an instant run ends after one frame, so five are ample to show that
    // no end comes.
    Frames(5);
    EXPECT_EQ(ability->uses, 1);
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace MissionTests
