/*
 * Checks that the platform SDK starts only after consent, and that remote values are downloaded
 * once, with defaults, overrides and a time-out around them. The loader asks the fake platform for
 * its dependencies, and RemoteConfigs waits for the loader before it fetches from the fake
 * service. Tests set what the fakes will answer, start a task and run frames until it ends, since
 * nothing moves on between frames by itself. Consent is the gate for the whole chain: without it a
 * download waits until its time-out.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Wait.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/startup/Core.h"
#include "framework/server/services/RemoteConfigs.h"

namespace PlatformServicesTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// Remote values a test sets; the fetch takes a frame and can fail.
class FakeRemoteConfig : public Engine::Object, public IRemoteConfigService {
public:
    Engine::Task<> SetDefaultsAsync(std::map<std::string, std::string> values) override {
        defaults = std::move(values);
        co_return;
    }
    // The fetch is counted before it can wait, so a test can see that it has begun. The status is
    // set before the throw, so whoever catches the failure can already read it.
    Engine::Task<> FetchAsync(double /*cacheExpirationSeconds*/) override {
        ++fetches;
        if (hangs) co_await unanswered.task();
        co_await Engine::Wait::NextFrame();
        status = fails ? RemoteConfigFetchStatus::Failure : RemoteConfigFetchStatus::Success;
        if (fails) throw std::runtime_error("no network");
    }
    // Fetched values take effect only here; until then GetValue finds the defaults.
    Engine::Task<> ActivateAsync() override {
        active = remote;
        co_return;
    }
    RemoteConfigFetchStatus lastFetchStatus() const override { return status; }
    RemoteConfigFailureReason lastFailureReason() const override { return RemoteConfigFailureReason::Throttled; }
    int64_t fetchTime() const override { return 1000; }
    // Activated values go before defaults, and a key in neither gives no value.
    std::optional<std::string> GetValue(const std::string& key) const override {
        if (active.count(key)) return active.at(key);
        if (defaults.count(key)) return defaults.at(key);
        return std::nullopt;
    }
    std::vector<std::string> Keys() const override { return {"config_variant"}; }

    std::map<std::string, std::string> defaults, remote, active;
    RemoteConfigFetchStatus status = RemoteConfigFetchStatus::Pending;
    bool fails = false;
    /// The fetch waits for an answer that never comes, as over a network that has gone quiet.
    bool hangs = false;
    Engine::Completion<> unanswered;
    int fetches = 0;
};

class FakePlatform : public Engine::Object, public IPlatformServices {
public:
    // Counts the check at once but answers a frame later, with the status as it is by then.
    Engine::Task<int32_t> CheckAndFixDependenciesAsync() override {
        ++checks;
        co_await Engine::Wait::NextFrame();
        co_return status;
    }
    Ref<PlatformApp> DefaultApp() override { return app; }
    Ref<IRemoteConfigService> RemoteConfig(const Ref<PlatformApp>& /*app*/) override { return config; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }

    int32_t status = kDependenciesAvailable;
    int checks = 0;
    Ref<PlatformApp> app = New<PlatformApp>();
    Ref<FakeRemoteConfig> config = New<FakeRemoteConfig>();
    std::map<std::string, std::string> properties;
};

class PlatformServicesTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto object = Engine::GameObject::Create("Services");
        auto core = object->AddComponent<Core>();
        // The loader is set up first because RemoteConfigs is constructed with it.
        loader = object->AddComponent<FirebaseServiceLoader>();
        loader->BaseModule::Construct(core);
        loader->Construct(platform);
        configs = object->AddComponent<RemoteConfigs>();
        // Kept so that a test can destroy the object that holds all the modules.
        services = object;
        configs->BaseModule::Construct(core);
        configs->Construct(loader, platform, {});
    }
    // Tests the condition before each frame and once more at the end, so one that already holds
    // costs no frame. The default limit is 500 frames of 0.02 seconds, or 10 seconds.
    bool RunUntil(const std::function<bool()>& condition, int limit = 500) {
        for (int i = 0; i < limit && !condition(); ++i) RunFrames(1, 0.02f);
        return condition();
    }

    Ref<FakePlatform> platform = New<FakePlatform>();
    Ref<FirebaseServiceLoader> loader;
    Ref<RemoteConfigs> configs;
    Ref<Engine::GameObject> services;
};

TEST_F(PlatformServicesTest, TheSdkStartsOnlyAfterConsent) {
    // Started before the consent on purpose: five frames pass without a dependency check, and the
    // same task then completes once consent is given.
    auto waiting = loader->InitializeAsync();
    RunFrames(5);
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_EQ(platform->checks, 0);
    loader->AcceptConsent(New<GdprConsent>(0));
    ASSERT_TRUE(RunUntil([&] { return waiting.IsDone(); }));
    EXPECT_TRUE(waiting.IsSucceeded());
    EXPECT_TRUE(loader->isFirebaseReady());
    EXPECT_EQ(loader->app(), platform->app);
}

TEST_F(PlatformServicesTest, UnavailableDependenciesFailEachWaitAndAreCheckedAgain) {
    platform->status = 3;
    loader->AcceptConsent(New<GdprConsent>(7));
    auto first = loader->InitializeAsync();
    ASSERT_TRUE(RunUntil([&] { return first.IsDone(); }));
    EXPECT_TRUE(first.IsFaulted());
    first.error();
    EXPECT_GE(CountLines("#Firebase# Could not resolve the platform-service dependencies: status 3"), 1u);
    EXPECT_FALSE(loader->isFirebaseReady());

    // Only the difference is compared, so the number of checks made during the failed start does
    // not matter. The second start must check again rather than repeat the earlier failure.
    const int checks = platform->checks;
    platform->status = 0;
    auto second = loader->InitializeAsync();
    ASSERT_TRUE(RunUntil([&] { return second.IsDone(); }));
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_EQ(platform->checks, checks + 1);
}

TEST_F(PlatformServicesTest, RemoteValuesArriveOnceAndOverridesWin) {
    EXPECT_EQ(configs->GetValue("config_variant"), "base") << "before the SDK is ready";
    platform->config->remote = {{"config_variant", "winter"}};
    loader->AcceptConsent(New<GdprConsent>(7));
    // The first number is sent on as the install_time property, and the second is the time-out in
    // seconds. The result is true because the values arrive within it.
    auto download = configs->DownloadWithTimeOutAsync(1234, 1);
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    EXPECT_TRUE(download.Result());
    EXPECT_EQ(CountLines("RemoteConfigs downloadReady"), 1u);
    EXPECT_TRUE(configs->receivedRemoteConfigs());
    EXPECT_EQ(configs->GetValue("config_variant"), "winter");
    EXPECT_EQ(platform->properties["install_time"], "1234");

    // The task is already done when it is returned, without a frame being run, and the count of
    // fetches stays at one.
    auto again = configs->DownloadAsync(99, 3600);
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(CountLines("Remote configs already downloaded, no need download again"), 1u);
    EXPECT_EQ(platform->config->fetches, 1);

    // The override wins over "winter", which is still active in the service.
    configs->OverrideConfigValue("config_variant", "test");
    EXPECT_EQ(configs->GetValue("config_variant"), "test");
}

TEST_F(PlatformServicesTest, AFailedFetchStillCountsAsReceived) {
    platform->config->fails = true;
    loader->AcceptConsent(New<GdprConsent>(7));
    auto download = configs->DownloadAsync(0, 0);
    // The failed fetch does not fault the download. It ends, the values count as received, and the
    // default "base" remains in use.
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    EXPECT_TRUE(configs->receivedRemoteConfigs());
    EXPECT_EQ(configs->fetchStatus(), RemoteConfigFetchStatus::Failure);
    EXPECT_EQ(CountLines("#Firebase# RemoteConfig fetching has failed: 1"), 1u);
    EXPECT_EQ(configs->GetValue("config_variant"), "base");
}

TEST_F(PlatformServicesTest, TheTimeOutCountsRealTimeAndTheDownloadRunsOn) {
    // With the time scale at 0 game time stands still, so a time-out measured by it would not end.
    // No consent is given, so the download cannot finish first and the result is false after about
    // one real second.
    Engine::Time::SetTimeScale(0);
    auto download = configs->DownloadWithTimeOutAsync(0, 1);
    const double started = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    Engine::Time::SetTimeScale(1);
    EXPECT_FALSE(download.Result());
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - started, 1.0, 0.1);
    EXPECT_EQ(CountLines("RemoteConfigs downloadTime outed"), 1u);

    // The time-out ended only the wait. Consent now lets the same download go on, without a second
    // call.
    loader->AcceptConsent(New<GdprConsent>(7));
    ASSERT_TRUE(RunUntil([&] { return configs->receivedRemoteConfigs(); }));
}

TEST_F(PlatformServicesTest, AGameKilledWhileTheDownloadWaitsLeavesNoTimeOutWaiting) {
    platform->config->hangs = true;
    loader->AcceptConsent(New<GdprConsent>(7));
    auto download = configs->DownloadWithTimeOutAsync(0, 30);
    // Waits until the fetch has begun, so that both it and the 30-second time-out are open when
    // the objects go. RunUntil stops after 10 seconds at most, well before that time-out could end
    // by itself.
    ASSERT_TRUE(RunUntil([&] { return platform->config->fetches == 1; }));
    ASSERT_FALSE(download.IsDone());
    // The game dies as a killed process does: its objects go while the fetch and the time-out wait.
    Engine::DestroyImmediate(*services);
    // Gives the scheduler two frames to drop the waits of the destroyed objects. The count covers
    // the whole scheduler, so a single wait left over fails the check.
    RunFrames(2);
    EXPECT_EQ(Engine::detail::TaskScheduler::Instance().WaitingCount(), 0u)
        << "the time-out of the download outlives the game that began it";
}

}  // namespace PlatformServicesTests
