/*
 * Schedules callbacks against objects of loaded scenes, advances time in frames of 0.1 and checks
 * which notes were recorded and in what order. The parent object decides which scene a callback
 * belongs to, and that scene's slot decides both when it runs relative to other scenes and whether
 * it is dropped on unload.
 */
#include "FrameworkFixture.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/timers/Timer.h"

namespace FrameworkTests {
using Tarnwick::Core::Timer;

class TimerTest : public FrameworkTest {
protected:
    // The returned callback captures the fixture, so a run is recorded in the fired list of the
    // current test.
    Timer::Callback Note(std::string what) {
        return [this, what] { fired.push_back(what); };
    }
    std::vector<std::string> fired;
};

TEST_F(TimerTest, CallbacksRunWhenDueInSchedulingOrderAndStandStillAtTimeScaleZero) {
    Engine::Ref<Engine::Scene> scene = Engine::SceneManager::Load("framework/Scene A");
    Engine::GameObject& parent = *scene->roots().front();
    Timer::In(0.25f, Note("late"), &parent);
    Timer::In(0.15f, Note("first"), &parent);
    Timer::In(0.15f, Note("second"), &parent);
    Timer::In(
        0,
        [this, &parent] {
            fired.push_back("now");
            Timer::In(0, Note("nested"), &parent);
        },
        &parent);
    // After this frame 0.1 has passed, so of the four callbacks only the one with zero delay is
    // due. The callback it schedules while running, also with zero delay, still runs within the
    // same frame.
    RunFrames(1, 0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "nested"}));
    // At 0.2 both 0.15 callbacks are due and run in the order they were scheduled, while 0.25 is
    // not reached.
    RunFrames(1, 0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "nested", "first", "second"}));

    // Five frames at scale zero add nothing to the elapsed 0.2. One more frame at scale one brings
    // it to 0.3, past the 0.25 of "late".
    Engine::Time::SetTimeScale(0);
    RunFrames(5, 0.1f);
    EXPECT_EQ(fired.size(), 4u);
    Engine::Time::SetTimeScale(1);
    RunFrames(1, 0.1f);
    EXPECT_EQ(fired.back(), "late");
}

TEST_F(TimerTest, AnUnloadedScenesCallbacksAreDroppedAndItsSlotIsReusedEmpty) {
    Engine::Ref<Engine::Scene> first = Engine::SceneManager::Load("framework/Scene A");
    Engine::Ref<Engine::Scene> second = Engine::SceneManager::Load("framework/Scene B");
    // Scheduled before the first scene's callback, so the order checked at the end cannot come
    // from scheduling order.
    Timer::In(0.05f, Note("kept"), second->roots().front().get());
    Timer::In(0.05f, Note("dropped"), first->roots().front().get());
    Engine::Ref<Timer> timer = Timer::instance();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->pendingCount(), 2u);
    Engine::SceneManager::Unload(*first);
    EXPECT_EQ(timer->pendingCount(), 1u);
    Engine::Ref<Engine::Scene> again = Engine::SceneManager::Load("framework/Scene A");
    Timer::In(0.05f, Note("again"), again->roots().front().get());
    RunFrames(2, 0.1f);
    // The reloaded scene took the freed slot, which comes before the second scene's.
    EXPECT_EQ(fired, (std::vector<std::string>{"again", "kept"}));
}

TEST_F(TimerTest, ACallbackThatLoadsASceneLetsTheOtherDueCallbacksRun) {
    Engine::Ref<Engine::Scene> scene = Engine::SceneManager::Load("framework/Scene A");
    Engine::GameObject& parent = *scene->roots().front();
    // Loading registers the new scene, which adds a slot while the step walks the slots.
    Timer::In(0, [] { Engine::SceneManager::Load("framework/Scene B"); }, &parent);
    // Has to run in the same frame, although the callback before it has just added a scene.
    Timer::In(0, Note("after"), &parent);
    RunFrames(1, 0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"after"}));
}

TEST_F(TimerTest, RequestsWithoutAUsableParentAreRefused) {
    Engine::Ref<Engine::Scene> scene = Engine::SceneManager::Load("framework/Scene A");
    // Built directly rather than through a scene, so it has a valid pointer but no registered
    // scene; the refusal is logged with "none" as the scene name.
    Engine::Ref<Engine::GameObject> loose(new Engine::GameObject("Loose"));
    Timer::In(0, Note("null"), nullptr);
    Timer::In(0, Note("loose"), loose.get());
    RunFrames(1, 0.1f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(CountLines("Timer try call timer for object in NULL parent object"), 1u);
    EXPECT_EQ(CountLines("Timer try call timer for object in not registered scene: none"), 1u);
}

}  // namespace FrameworkTests
