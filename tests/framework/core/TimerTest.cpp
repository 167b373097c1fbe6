#include "FrameworkFixture.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/timers/Timer.h"

namespace FrameworkTests {
using Tarnwick::Core::Timer;

class TimerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        loop.UseVirtualClock(0.1f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(false);
    }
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
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "nested"}));
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "nested", "first", "second"}));

    Engine::Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(fired.size(), 4u);
    Engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(fired.back(), "late");
}

TEST_F(TimerTest, AnUnloadedScenesCallbacksAreDroppedAndItsSlotIsReusedEmpty) {
    Engine::Ref<Engine::Scene> first = Engine::SceneManager::Load("framework/Scene A");
    Engine::Ref<Engine::Scene> second = Engine::SceneManager::Load("framework/Scene B");
    Timer::In(0.05f, Note("kept"), second->roots().front().get());
    Timer::In(0.05f, Note("dropped"), first->roots().front().get());
    Engine::Ref<Timer> timer = Timer::instance();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->pendingCount(), 2u);
    Engine::SceneManager::Unload(*first);
    EXPECT_EQ(timer->pendingCount(), 1u);
    Engine::Ref<Engine::Scene> again = Engine::SceneManager::Load("framework/Scene A");
    Timer::In(0.05f, Note("again"), again->roots().front().get());
    Frames(2);
    // The reloaded scene took the freed slot, which comes before the second scene's.
    EXPECT_EQ(fired, (std::vector<std::string>{"again", "kept"}));
}

TEST_F(TimerTest, RequestsWithoutAUsableParentAreRefused) {
    Engine::Ref<Engine::Scene> scene = Engine::SceneManager::Load("framework/Scene A");
    Engine::Ref<Engine::GameObject> loose(new Engine::GameObject("Loose"));
    Timer::In(0, Note("null"), nullptr);
    Timer::In(0, Note("loose"), loose.get());
    Frames(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(CountLines("Timer try call timer for object in NULL parent object"), 1u);
    EXPECT_EQ(CountLines("Timer try call timer for object in not registered scene: none"), 1u);
}

}  // namespace FrameworkTests
