/*
 * Checks how the scene loader loads, switches and unloads scenes, mostly through the events it
 * publishes. The fixture makes a loader with its own event bus and writes each scene event down as
 * a line of text, so that a test can compare a whole sequence at once. Loads run over frames, so
 * tests start a task, drive frames until it is done, and only then look at the events, the log and
 * the loaded scenes.
 */
#include "engine/core/Log.h"

#include "FrameworkFixture.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/core/scenes/SceneLoader.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

class SceneLoaderTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Ref<Engine::GameObject> object = Engine::GameObject::Create("Loader");
        loader = Engine::Container::project().AddComponent<SceneLoader>(*object, bus);
        // Listens for the base class, so that the different kinds of scene event land in one list
        // in the order they were published.
        listening = bus->Subscribe<SceneEvent>([this](const Ref<SceneEvent>& event) { events.push_back(Text(event)); });
    }
    static std::string Text(const Ref<SceneEvent>& event) {
        if (auto started = event.As<SceneLoadingStartedEvent>())
            return fmt::format("started {} {}", started->sceneName(), started->loadingSceneCount());
        if (auto progress = event.As<SceneLoadProgressEvent>())
            return fmt::format("progress {} {:.2f}", progress->sceneName(), progress->progress());
        // A loaded event that carries no scene gets a different text, so the expected sequence
        // also proves that the scene was delivered.
        if (auto loaded = event.As<SceneLoadedEvent>())
            return fmt::format("loaded {}{}", loaded->sceneName(), loaded->sceneInstance() ? "" : " without scene");
        if (event.Is<SceneAlreadyLoadedEvent>()) return "already " + event->sceneName();
        if (event.Is<SceneDestroyedEvent>()) return "destroyed " + event->sceneName();
        return "other " + event->sceneName();
    }
    template <class T>
    void RunUntilDone(const Engine::Task<T>& task, int limit = 100) {
        // The limit ends the loop for a task that never finishes; callers check the task's outcome
        // afterwards.
        for (int i = 0; i < limit && !task.IsDone(); ++i) RunFrames(1);
    }

    Ref<EventAggregator> bus = New<EventAggregator>();
    Ref<SceneLoader> loader;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the subscription ends before the list its callback
    // writes to.
    Engine::Disposable listening;
};

TEST_F(SceneLoaderTest, LoadingTwoScenesReportsRisingProgressAndEachLoadInOrder) {
    Engine::Task<> load = loader->LoadScenesAsync({"framework/Scene A", "framework/Scene B", "framework/Scene A"});
    RunUntilDone(load);
    ASSERT_TRUE(load.IsSucceeded());
    // Each of the three names is worth a third, the repeated one included. Within its third a
    // scene passes 0.9: 0.9 / 3 is 0.30, and (1 + 0.9) / 3 is 0.63. The repeated name brings no
    // progress, only the "already" event.
    EXPECT_EQ(events, (std::vector<std::string>{"started framework/Scene A 3", "progress framework/Scene A 0.00",
                                                "progress framework/Scene A 0.30", "progress framework/Scene A 0.33",
                                                "loaded framework/Scene A", "progress framework/Scene B 0.33",
                                                "progress framework/Scene B 0.63", "progress framework/Scene B 0.67",
                                                "loaded framework/Scene B", "already framework/Scene A"}));
    EXPECT_EQ(loader->loaded().size(), 2u);
    EXPECT_EQ(CountLines("#SceneLoading# Scene framework/Scene A already loaded"), 1u);
    EXPECT_EQ(CountLines("#SceneLoading# LoadScenesAsync: scenes: \"framework/Scene A\", \"framework/Scene B\", "), 1u);
}

TEST_F(SceneLoaderTest, AnEmptyListFinishesAtOnceAndAFailedLoadIsNeitherKeptNorAnnounced) {
    EXPECT_TRUE(loader->LoadScenesAsync({}).IsSucceeded());
    EXPECT_TRUE(events.empty());

    Engine::Task<> load = loader->LoadScenesAsync({"framework/No Such Scene"});
    RunUntilDone(load);
    EXPECT_TRUE(load.IsFaulted());
    (void)load.error();
    EXPECT_TRUE(loader->loaded().empty());
    // Only "loaded" events are ruled out; the start of the failed load may well have been
    // announced.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("loaded"); }),
              0);
    EXPECT_EQ(CountLines("#SceneLoading# Scene framework/No Such Scene failed to load"), 1u);
}

TEST_F(SceneLoaderTest, SwitchingUnloadsWaitsInRealTimeThenLoadsAndActivatesTheLast) {
    RunUntilDone(loader->LoadScenesAsync({"framework/Scene A"}));
    // A scene loaded by other means is unloaded directly, with a warning.
    Ref<Engine::Scene> outside = Engine::SceneManager::Load("framework/Scene B");
    ASSERT_TRUE(outside);
    events.clear();
    // With game time stopped, the wait between unloading and loading can end only if it is
    // measured in real time.
    Engine::Time::SetTimeScale(0);
    const double before = Engine::Time::realtimeSinceStartup();
    Engine::Task<> change =
        loader->SwitchScenes({"framework/Scene A", "framework/Scene B", "framework/Gone"}, {"framework/Scene B"}, true);
    RunUntilDone(change);
    ASSERT_TRUE(change.IsSucceeded());
    EXPECT_GE(Engine::Time::realtimeSinceStartup() - before, 0.15 - 1e-6);
    EXPECT_EQ(events.front(), "destroyed framework/Scene A");
    EXPECT_EQ(events[1], "destroyed framework/Scene B");
    EXPECT_EQ(events.back(), "loaded framework/Scene B");
    // A name that is not loaded costs a log line, and the switch still succeeds.
    EXPECT_EQ(CountLines("Cannot unload scene framework/Gone - not found or not loaded"), 1u);
    EXPECT_EQ(CountLines("Unloading scene framework/Scene B that is missing in loaded list"), 1u);
    EXPECT_EQ(Engine::SceneManager::active().key(), "framework/Scene B");
    EXPECT_FALSE(outside->isLoaded());
    // The time scale is global and would stay at zero for the tests that follow.
    Engine::Time::SetTimeScale(1);

    // An empty list to load names no scene to activate.
    Engine::Task<> empty = loader->SwitchScenes({}, {}, true);
    RunUntilDone(empty);
    EXPECT_TRUE(empty.IsSucceeded());
    // With nothing to load, the scene that was active stays so, even though activation was asked
    // for.
    EXPECT_EQ(Engine::SceneManager::active().key(), "framework/Scene B");
}

}  // namespace FrameworkTests
