/*
 * Checks two menu managers: one turns loading events into a single progress value, the other turns
 * currency changes into sounds. The helpers call the managers' handlers directly instead of
 * sending events, and the results are read from the recorded updates, the playing effects or the
 * log. A loading start comes first and settles how later progress is scaled; likewise a currency
 * must be registered before a change of it is heard.
 */
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/hub/managers/LoadingProgressManager.h"
#include "game/menu/hub/managers/MenuCurrencySoundsManager.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace FrameworkTests {

using Engine::New;
using Engine::Ref;

class LoadingProgress : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        manager = New<Kelvo::LoadingProgressManager>();
        // Updates are kept in order, so a test can compare the whole sequence and an extra report
        // fails as well as a missing one.
        manager->LoadingProgressUpdated.Add(this, [this](float progress) { reported.push_back(progress); });
    }
    void Start(const std::string& scene, int count) {
        manager->OnSceneLoadingStarted(New<Tarnwick::Core::SceneLoadingStartedEvent>(scene, count));
    }
    void Scenes(float progress) {
        manager->OnSceneLoadProgress(New<Tarnwick::Core::SceneLoadProgressEvent>("", progress));
    }
    void Mission(float progress) {
        auto event = New<Kelvo::MissionLoadProgressEvent>();
        event->progress(progress);
        manager->OnMissionLoadProgress(event);
    }

    Ref<Kelvo::LoadingProgressManager> manager;
    std::vector<float> reported;
};

// Half of the scenes is 0.5 x 0.5 = 0.25, half of the building 0.5 + 0.25 = 0.75, and the
// mission's start reports 1. These values are exact in binary, so the vectors can be compared for
// equality.
TEST_F(LoadingProgress, AMissionsScenesFillHalfTheBarItsOwnBuildingTheRestAndAMenuSceneAllOfIt) {
    Start("kelvoGameScene", 2);
    EXPECT_TRUE(manager->isMissionLoading());
    Scenes(0.5f);
    Mission(0.5f);
    manager->OnMissionStarted(New<Kelvo::MissionStartedEvent>());
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 0.75f, 1}));
    EXPECT_FALSE(manager->isMissionLoading());
    EXPECT_EQ(CountLines("Times Loading mission"), 1u);

    reported.clear();
    // The finished mission must leave no halving behind: the same 0.5 is now reported as 0.5.
    Start("kelvoMenuScene", 1);
    Scenes(0.5f);
    EXPECT_EQ(reported, (std::vector<float>{0.5f}));
}

TEST_F(LoadingProgress, TheFakeProgressStepsBySceneAndATinyProgressDoesNotOverflowItsStep) {
    Start("kelvoMenuScene", 4);
    EXPECT_FLOAT_EQ(manager->FakeProgress(), 0);  // no progress yet: the first quarter, at its start
    // A step found by dividing by the progress would overflow here: the reciprocal of 1e-30 is far
    // beyond a 32-bit integer, and that of the smallest denormal exceeds the largest float.
    for (float tiny : {1e-30f, std::numeric_limits<float>::denorm_min(), 1e-7f}) {
        Scenes(tiny);
        const float fake = manager->FakeProgress();
        EXPECT_TRUE(std::isfinite(fake)) << tiny;
        EXPECT_GE(fake, 0) << tiny;
        EXPECT_LE(fake, 1) << tiny;
    }
}

class CurrencySounds : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        sounds = Engine::GameObject::Create("Sounds")->AddComponent<Tarnwick::Core::SoundsManager>();
        sounds->SetSfxVolume(1);
        auto entry = New<Tarnwick::Core::SoundEntry>();
        // 4410 samples at 44100 a second last a tenth of a second, so only repeating the clip can
        // fill a loop of two seconds.
        std::vector<int16_t> samples(4410, 8000);
        entry->SetClip(New<Engine::AudioClip>("counter", std::move(samples), 1, 44100));
        manager = New<Kelvo::MenuCurrencySoundsManager>();
        manager->Construct({}, sounds);
        // The field is reached through the type's description and gets the same entry that counter
        // keeps, which is how Playing tells this sound from others.
        const auto* field = Engine::TypeOf<Kelvo::MenuCurrencySoundsManager>().FindField("m_HardCounter");
        *static_cast<Tarnwick::Core::SoundsManager::Sound*>(field->At(manager.get())) = entry;
        counter = entry;
    }
    void Change(int32_t by) { manager->OnCurrencyChanged(Kelvo::CurrencyType::Hard, 100, by, {}); }
    size_t Playing() const {
        size_t count = 0;
        for (const auto& effect : sounds->playingEffects()) count += effect.sound == counter;
        return count;
    }

    Ref<Tarnwick::Core::SoundsManager> sounds;
    Ref<Kelvo::MenuCurrencySoundsManager> manager;
    Tarnwick::Core::SoundsManager::Sound counter;
};

TEST_F(CurrencySounds, ASmallChangeTicksOnceALargeOneLoopsForTwoSecondsAndOnlyShownCurrenciesSound) {
    Change(5);
    EXPECT_EQ(Playing(), 0u);  // no counter of gold is shown
    EXPECT_EQ(manager->Register(Kelvo::CurrencyType::Hard), 2);
    Change(2);
    EXPECT_EQ(Playing(), 1u);
    EXPECT_FALSE(manager->loopPlaying());
    // The size of the change decides, not its sign: 2 gives a single tick, while -3 starts the
    // loop.
    Change(-3);
    EXPECT_TRUE(manager->loopPlaying());
    // Changes during the loop are silent.
    const size_t during = Playing();
    Change(50);
    EXPECT_EQ(Playing(), during);
    // The loop's end is noticed in DoUpdate, which the test calls itself. After 50 frames the loop
    // goes on; the 60 that follow bring the time to 2.2 seconds, past its two.
    RunFrames(50);  // a second
    manager->DoUpdate();
    EXPECT_TRUE(manager->loopPlaying());
    RunFrames(60);
    manager->DoUpdate();
    EXPECT_FALSE(manager->loopPlaying());
}

// The two mistakes have separate messages: the first call meets a currency that was never
// registered, the last one a currency whose count is already back at zero. Finding each line once
// shows that the balanced pair between them logs neither.
TEST_F(CurrencySounds, UnbalancedUnregisteringOnlyLogsAndTheCountNeverGoesBelowZero) {
    manager->Unregister(Kelvo::CurrencyType::Soft);
    manager->Register(Kelvo::CurrencyType::Soft);
    manager->Unregister(Kelvo::CurrencyType::Soft);
    manager->Unregister(Kelvo::CurrencyType::Soft);
    EXPECT_EQ(CountLines("Should not happen - unregister Soft that was not registered"), 1u);
    EXPECT_EQ(CountLines("Should not happen - more unregistering for Soft than was registered"), 1u);
}

}  // namespace FrameworkTests
