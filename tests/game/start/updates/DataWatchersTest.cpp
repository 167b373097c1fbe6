/*
 * Drives two watchers of feature data, one that reloads outdated data and one that calls back when
 * a state change is due, by passing game time in short frames. The tests set the answers of a fake
 * data object, publish menu events on the project's event bus and count the resulting calls. Both
 * watchers are expected to act only between a menu-entered and a menu-left event.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/events/EventAggregator.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/StartUpFixture.h"
#include "game/start/updates/BackgroundDataUpdater.h"
#include "game/start/updates/DataStateChangeAwaiter.h"

namespace StartUpTests {

/// Feature data whose answers the test sets.
struct FeatureData : Kelvo::IBackgroundUpdatableData, Kelvo::IStateChangeData {
    bool shouldGetNewData() const override { return outdated; }
    int32_t timeTillStateChange() const override { return secondsToChange; }
    bool outdated = false;
    // With -1 no change is coming, so there is nothing to wait for.
    int32_t secondsToChange = -1;
};

class DataWatchersTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        bus = Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>();
        // Entering the menu fetches the inbox, and these frames pass game time faster than the loopback reply
        // comes, so that fetch may time out; what is watched here does not hang on it.
        allowed.push_back("Request timeout after");
    }
    void Menu(bool entered) {
        if (entered)
            bus->Publish(Engine::New<Kelvo::MenuEntered>());
        else
            bus->Publish(Engine::New<Kelvo::MenuLeft>());
    }
    // Frames are 0.05 s long, so 4 s become 80 frames; a remainder shorter than a frame is
    // dropped.
    void PassSeconds(double seconds) { RunFrames(static_cast<int>(seconds / 0.05), 0.05f); }

    Ref<Tarnwick::Core::EventAggregator> bus;
    FeatureData data;
    int reloads = 0;
};

Engine::Task<> FailingReload(int* reloads) {
    ++*reloads;
    throw std::runtime_error("the feature's server is gone");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of belonging to the returned task.
    co_return;
}

TEST_F(DataWatchersTest, OutdatedDataReloadsOnlyInTheMenuAndAFailedReloadEndsTheSpinner) {
    auto updater = Engine::New<Kelvo::BackgroundDataUpdater>(playerManager(), *bus, &data,
                                                             [this] { return FailingReload(&reloads); });
    // Stays true to the end of the test, so the single reload below shows that the failure, and
    // not fresh data, stops further ones.
    data.outdated = true;
    PassSeconds(3);
    EXPECT_EQ(reloads, 0) << "not in the menu";
    Menu(true);
    PassSeconds(1.5);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(updater->loading()) << "the spinner ends with the failed reload";
    PassSeconds(3);
    EXPECT_EQ(reloads, 1) << "a failed reload is not retried";
    allowed = {"the feature's server is gone"};
}

TEST_F(DataWatchersTest, AForcedReloadRunsOnceAtTheNextPollInTheMenu) {
    auto updater = Engine::New<Kelvo::BackgroundDataUpdater>(playerManager(), *bus, &data, [&] {
        ++reloads;
        return Engine::CompletedTask();
    });
    Menu(true);
    // The data is not outdated here, so the force alone causes the reload. Three seconds then
    // leave time for a second one, which must not come.
    updater->ForceNewData();
    PassSeconds(3);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(updater->loading());
    updater->Dispose();
}

TEST_F(DataWatchersTest, AStateChangeCallsBackOnlyForTheLatestWatchAndOnlyInTheMenu) {
    std::vector<std::string> calls;
    auto awaiter = Engine::New<Kelvo::DataStateChangeAwaiter>(
        playerManager(), *bus, &data,
        [&] {
            calls.push_back("changed");
            // Without this the feature would still announce a change in 10 s after the one just
            // handled.
            data.secondsToChange = -1;
            return Engine::CompletedTask();
        },
        "FeatureData");
    data.secondsToChange = 10;
    Menu(true);
    awaiter->StartCheck();
    // Starting again replaces the first watch; if both ran, the list below would hold two entries.
    awaiter->StartCheck();
    PassSeconds(11);
    EXPECT_TRUE(calls.empty()) << "10.3 s after the first second";
    PassSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"changed"})) << "once, for the second watch only";

    data.secondsToChange = 2;
    awaiter->StartCheck();
    Menu(false);
    PassSeconds(4);
    EXPECT_EQ(calls.size(), 1u) << "outside the menu the change waits";
    // The feature still answers 2, so a new wait of two seconds starts here and fits into the next
    // three.
    Menu(true);
    PassSeconds(3);
    EXPECT_EQ(calls.size(), 2u) << "the time to the change is read again and waited for";
    awaiter->Dispose();
}

}  // namespace StartUpTests
