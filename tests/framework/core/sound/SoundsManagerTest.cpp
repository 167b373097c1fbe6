/*
 * Checks how the sound manager picks sources, sets volumes and keeps records of playing effects,
 * and how pausing, menu sounds and music differ. A call such as PlayEffect takes an entry, finds a
 * source for it, and adds or replaces a record; the tests read these records and sources back.
 * Playback time comes from a clock the fixture moves by hand, so a sound ends only when a test
 * lets time pass. The pause test renders through a loopback device to judge what is heard, and the
 * last test loads real entries from the content folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFixture.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/server/device/URLOpener.h"

namespace Tarnwick::Core {
namespace {

using Engine::Ref;

constexpr int SampleRate = 44100;

// A tenth of a second of a loud tone.
Ref<Engine::AudioClip> ToneClip(const char* name) {
    // 4410 samples. A step of 0.0628 radians gives about 100 samples a cycle, so the tone is near
    // 441 Hz, and its peak of 16000 fits in 16 bits.
    std::vector<int16_t> samples(SampleRate / 10);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(16000 * std::sin(static_cast<double>(i) * 0.0628));
    return Engine::New<Engine::AudioClip>(name, std::move(samples), 1, SampleRate);
}

// The default blend of 1 makes the entry fully spatial; tests that need a flat sound pass 0.
Ref<SoundEntry> Entry(float volume = 1, float blend = 1) {
    Ref<SoundEntry> entry = Engine::New<SoundEntry>();
    entry->SetClip(ToneClip("tone"));
    entry->SetVolume(volume);
    entry->SetSpatialBlend(blend);
    return entry;
}

class SoundsManagerTest : public Engine::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Engine::Time::SetRealTimeSource([this] { return m_Now; });
        m_Manager = Engine::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
        // A new manager starts with both volumes at 0, which would leave everything muted.
        m_Manager->SetSfxVolume(1);
        m_Manager->SetMusicVolume(1);
    }
    // The pause flag and the time source are static. The source's lambda holds this fixture, so it
    // must be removed before the fixture is destroyed.
    void TearDown() override {
        Engine::AudioListener::SetPaused(false);
        Engine::Time::SetRealTimeSource({});
        SceneTest::TearDown();
    }
    // Moves only the clock. The manager notices a finished sound at its next call.
    void Pass(double seconds) { m_Now += seconds; }
    // Needs at least one record. The reference points into the record list, so copy it to keep the
    // source across calls that change the list.
    const SoundsManager::Source& LastSource() { return m_Manager->playingEffects().back().source; }

    double m_Now = 0;
    Ref<SoundsManager> m_Manager;
};

TEST_F(SoundsManagerTest, BothVolumesStartAtZeroAndOnlyMusicIsClamped) {
    Ref<SoundsManager> fresh = Engine::GameObject::Create("Fresh")->AddComponent<SoundsManager>();
    EXPECT_EQ(fresh->sfxVolume(), 0);
    EXPECT_EQ(fresh->musicVolume(), 0);
    EXPECT_EQ(fresh->GetMusicTime(), 0) << "without music";
    fresh->SetMusicVolume(1.5f);
    fresh->SetSfxVolume(1.5f);
    EXPECT_EQ(fresh->musicVolume(), 1);
    EXPECT_EQ(fresh->sfxVolume(), 1.5f);
}

TEST_F(SoundsManagerTest, EffectVolumeIsEntryTimesLayerTimesGlobal) {
    m_Manager->SetSfxVolume(0.5f);
    auto entry = Entry(0.8f);
    m_Manager->PlayEffect({1, 2, 3}, entry, 0, true);
    // 0.8 from the entry, 1 for a layer with no volume of its own, and 0.5 global.
    EXPECT_FLOAT_EQ(LastSource()->volume(), 0.4f);
    EXPECT_FALSE(LastSource()->mute());
    EXPECT_EQ(LastSource()->position(), Engine::Vector3(1, 2, 3));
    EXPECT_TRUE(LastSource()->loop());

    m_Manager->SetSfxVolume(0.01f);
    EXPECT_TRUE(LastSource()->mute()) << "0.008 is at most 0.01";
    m_Manager->SetSoundEffectVolume(entry, 0.5f);
    // 0.01 times 0.5. If the entry's 0.8 still counted, the result would be 0.004.
    EXPECT_FLOAT_EQ(LastSource()->volume(), 0.005f) << "the layer's volume times the given one, not the entry's";
}

TEST_F(SoundsManagerTest, ALayerVolumeLastsOnlyWhileTheLayerPlays) {
    auto entry = Entry();
    m_Manager->PlayEffect({0, 0, 0}, entry, 30, true);
    m_Manager->MuteSoundEffects(true, 30);
    EXPECT_TRUE(LastSource()->mute());
    // A muted layer has a stored volume of 0, which is not the same as having no stored volume.
    EXPECT_EQ(m_Manager->layerVolume(30), 0.0f);

    m_Manager->StopMenuSound(entry, 30);
    // The layer's only effect has just stopped, so this mute has nothing to act on and must not
    // leave a 0 behind for the next effect.
    m_Manager->MuteSoundEffects(true, 30);
    EXPECT_FALSE(m_Manager->layerVolume(30)) << "nothing plays on the layer, so it is forgotten";
    m_Manager->PlayEffect({0, 0, 0}, entry, 30, true);
    EXPECT_FLOAT_EQ(LastSource()->volume(), 1);

    // A walk over the layers that forgets some of them on the way.
    m_Manager->EffectVolume(5);
    m_Manager->EffectVolume(6);
    // Layers 5 and 6 were asked for but play nothing, so the walk drops both. Layer 30 has a
    // looping effect, stays, and goes to 1 times 0.5.
    m_Manager->SetSfxVolume(0.5f);
    EXPECT_FALSE(m_Manager->layerVolume(5));
    EXPECT_FALSE(m_Manager->layerVolume(6));
    EXPECT_FLOAT_EQ(LastSource()->volume(), 0.5f);

    m_Manager->MuteAllSoundEffectLayers(true);
    EXPECT_TRUE(LastSource()->mute());
    m_Manager->PlayEffect({0, 0, 0}, entry, 31, true);
    EXPECT_EQ(m_Manager->layerVolume(31), 0.0f) << "a layer first used after muting all starts at 0";
    EXPECT_TRUE(LastSource()->mute());
    m_Manager->ResetLayerVolumes();
    EXPECT_FALSE(m_Manager->layerVolume(30));
}

// A source that is already playing is reused only if its spatial blend is close to the entry's.
// Against a playing source of blend 0, an entry of 0.1 is close enough, while 0.2 and 1 get
// another source at the same position.
TEST_F(SoundsManagerTest, APlayingSourceOfAnotherSpatialKindIsLeftAlone) {
    struct Case {
        float blend;
        bool onCallersSource;
    };
    for (Case c : {Case{0.1f, true}, Case{0.2f, false}, Case{1.0f, false}}) {
        Ref<Engine::AudioSource> callers = Engine::New<Engine::AudioSource>();
        callers->SetPosition({4, 5, 6});
        callers->SetClip(ToneClip("flat"));
        callers->SetSpatialBlend(0);
        callers->SetLoop(true);
        // The source has to be playing for the blend to matter; the idle one further down is used
        // as it is, although its blend is not compared with the entry's beforehand.
        callers->Play();
        m_Manager->PlayEffect(callers, Entry(1, c.blend));
        EXPECT_EQ(LastSource() == callers, c.onCallersSource) << c.blend;
        if (!c.onCallersSource) EXPECT_EQ(LastSource()->position(), Engine::Vector3(4, 5, 6));
    }
    // A record of the caller's source is replaced, not added.
    Ref<Engine::AudioSource> quiet = Engine::New<Engine::AudioSource>();
    m_Manager->PlayEffect(quiet, Entry(), 0, true);
    const size_t records = m_Manager->playingEffects().size();
    // Same source, new entry and layer: the record count stays and the record now carries layer 3.
    m_Manager->StartEffectLoop(quiet, Entry(), 3);
    EXPECT_EQ(m_Manager->playingEffects().size(), records);
    EXPECT_EQ(m_Manager->playingEffects().back().soundEffectLayer, 3);
}

TEST_F(SoundsManagerTest, OnceSoundsDoNotRepeatUntilTheyEnd) {
    auto entry = Entry();
    m_Manager->PlayEffectOnce({0, 0, 0}, entry);
    // No time has passed, so the first playback is still running and this call does nothing.
    m_Manager->PlayEffectOnce({0, 0, 0}, entry);
    EXPECT_EQ(m_Manager->playingEffects().size(), 1u);
    // Longer than the 0.1 s tone, so the first playback is over.
    Pass(0.2);
    m_Manager->PlayEffectOnce({0, 0, 0}, entry);
    EXPECT_EQ(m_Manager->playingEffects().size(), 1u) << "the finished record was pruned";
    EXPECT_TRUE(LastSource()->isPlaying());
    EXPECT_EQ(m_Manager->effectSources().size(), 1u) << "the stopped source is reused";

    // The check covers menu sounds and effects together: the entry is already playing as an
    // effect, so no menu sound is added.
    m_Manager->PlayMenuSoundOnce(entry);
    EXPECT_EQ(m_Manager->playingEffects().size(), 1u);
}

TEST_F(SoundsManagerTest, AMenuSoundThatStopsTheCurrentOneRestartsOnItsSource) {
    auto entry = Entry(0.5f);
    m_Manager->PlayMenuSound(entry, true);
    // Half the tone's length: the sound is still playing, and a playback time of 0 afterwards
    // proves that it was restarted.
    Pass(0.05);
    // A copy, not a reference into the record list, because the next call may replace the record.
    const auto first = LastSource();
    m_Manager->PlayMenuSound(entry, true);
    EXPECT_EQ(LastSource(), first);
    EXPECT_EQ(m_Manager->effectSources().size(), 1u);
    EXPECT_NEAR(first->time(), 0, 1e-3);
    // The entry's own blend is 1, but menu sounds are forced flat and also ignore the listener's
    // pause.
    EXPECT_EQ(first->spatialBlend(), 0);
    EXPECT_TRUE(first->ignoreListenerPause());
    EXPECT_FLOAT_EQ(first->volume(), 0.5f);

    m_Manager->StartMenuLoop(entry);
    EXPECT_TRUE(first->loop());
    m_Manager->Stop(entry);
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(SoundsManagerTest, PausedEffectsKeepTheirSources) {
    auto entry = Entry(), other = Entry();
    m_Manager->PlayEffect({0, 0, 0}, entry, 0, true);
    // A paused source does not report that it is playing, so the search for a free source has to
    // respect its record.
    m_Manager->PauseEffect(entry, true);
    m_Manager->PlayEffect({0, 0, 0}, other, 0, true);
    ASSERT_EQ(m_Manager->effectSources().size(), 2u) << "a paused record holds its source";
    m_Manager->PauseEffect(entry, false);
    EXPECT_TRUE(m_Manager->effectSources()[0]->isPlaying());

    m_Manager->Pause(true);
    EXPECT_TRUE(Engine::AudioListener::paused());
    // The global pause sets the listener's flag and also marks each record.
    for (const auto& effect : m_Manager->playingEffects()) EXPECT_TRUE(effect.isPaused);
    m_Manager->Pause(false);
    EXPECT_FALSE(Engine::AudioListener::paused());
}

TEST_F(SoundsManagerTest, MusicPlaysFromATimeAndPausesForTheBrowser) {
    auto music = Entry(0.5f);
    (void)m_Manager->InitAsync();
    m_Manager->SetMusicVolume(0.8f);
    m_Manager->PlayMusic(music, 0.02f);
    const auto source = m_Manager->musicSources().at(0);
    // 0.5 from the entry times the music volume of 0.8.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(source->loop());
    // The clock stands still, so the playback time is exactly the start offset that was passed in.
    EXPECT_NEAR(m_Manager->GetMusicTime(), 0.02f, 1e-3);

    // Raised by hand in place of a real browser; the manager pauses the music in response.
    URLOpener::OnBeforeBrowserShown.Raise();
    EXPECT_FALSE(source->isPlaying());
    URLOpener::AndroidVantorCallback::OnDone();
    EXPECT_TRUE(source->isPlaying()) << "the browser plug-in's close reaches the music";

    m_Manager->StopMusic();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(m_Manager->GetMusicTime(), 0);

    // Destroyed at once rather than at the end of a frame, so that the checks below see the events
    // after the manager has unsubscribed.
    Engine::DestroyImmediate(m_Manager->gameObject());
    EXPECT_TRUE(URLOpener::OnBeforeBrowserShown.Empty()) << "a dead manager leaves the static events";
    EXPECT_TRUE(URLOpener::OnBrowserHidden.Empty());
}

TEST_F(SoundsManagerTest, ARandomizedEntryDrawsByWeightAndMayYieldNothing) {
    Ref<SoundEntryRandomized> randomized = Engine::New<SoundEntryRandomized>();
    // With no clips there is nothing to draw. A record is still added below, but its source stays
    // silent.
    EXPECT_FALSE(randomized->clip());
    m_Manager->PlayEffect({0, 0, 0}, randomized);
    EXPECT_FALSE(LastSource()->isPlaying()) << "nothing to play, and nothing breaks";

    auto a = ToneClip("a"), b = ToneClip("b");
    randomized->clips() = {{a, 2}, {b, 6}};
    // Weights 2 and 6 add up to 8, so the first clip gets 2 / 8 = 0.25.
    randomized->Normalize();
    EXPECT_FLOAT_EQ(randomized->clips()[0].probability, 0.25f);
    int drawnA = 0;
    // Every call to clip() draws anew. About 100 of 400 draws should give the first clip, and the
    // bounds of 60 and 140 lie more than four standard deviations away.
    for (int i = 0; i < 400; ++i) drawnA += randomized->clip() == a;
    EXPECT_GT(drawnA, 60);
    EXPECT_LT(drawnA, 140);
}

// The loopback device shows what is heard: the global pause silences effects, not music or menu sounds.
TEST_F(SoundsManagerTest, PauseSilencesEffectsButNotMusicOrMenuSounds) {
    if (!Engine::AudioDevice::OpenLoopback(SampleRate)) GTEST_SKIP() << "no loopback device";
    auto audible = [] {
        // The first 512 frames are thrown away, so the check hears the state after the latest
        // change and not what came just before it.
        Engine::AudioDevice::Render(512);
        for (int16_t sample : Engine::AudioDevice::Render(2048))
            if (std::abs(sample) > 64) return true;
        return false;
    };
    // A blend of 0 keeps distance and direction out of the result, and looping keeps the short
    // tone from running out between checks.
    m_Manager->PlayEffect({0, 0, 0}, Entry(1, 0), 0, true);
    EXPECT_TRUE(audible());
    m_Manager->Pause(true);
    EXPECT_FALSE(audible());
    m_Manager->PlayMenuSound(Entry(), true);
    EXPECT_TRUE(audible());
    // The menu sound must stop first, or it would be heard in place of the music in the next
    // check.
    m_Manager->StopMenuSound(m_Manager->playingEffects().back().sound);
    m_Manager->PlayMusic(Entry());
    EXPECT_TRUE(audible());
    m_Manager->StopMusic();
    m_Manager->Pause(false);
    // The mixer and the device are shared by the whole process, so both are put back for later
    // tests.
    Engine::AudioMixer::Reset();
    Engine::AudioDevice::Close();
}

}  // namespace
}  // namespace Tarnwick::Core

namespace Tarnwick::Core {
namespace {

// The shipped entries name their clips by key; the clips are the build's generated sounds.
TEST(SoundEntryContentTest, ShippedEntriesLoadTheirClipsFromTheContent) {
    // Paths are worked out from the test binary, so the working directory does not matter. With
    // the binary at /src/build/debug/tests, build is /src/build/debug and source is /src.
    const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path source = build.parent_path().parent_path();
    // Kept so that the last line can restore the roots that other tests rely on.
    const auto roots = Engine::ResourceIndex::roots();
    Engine::ResourceIndex::SetRoots({source / "content"});
    Engine::Assets::Initialize({{source / "content", build / "content"}, {}, {}});
    auto click = Engine::DefinitionAssets::Load<SoundEntry>("definitions/sound/Click");
    auto impact = Engine::DefinitionAssets::Load<SoundEntryRandomized>("definitions/sound/Bullet Impact");
    ASSERT_TRUE(click);
    ASSERT_TRUE(click->clip());
    EXPECT_GT(click->clip()->frames(), 0);
    EXPECT_EQ(click->spatialBlend(), 0);
    ASSERT_TRUE(impact);
    ASSERT_EQ(impact->clips().size(), 2u);
    EXPECT_TRUE(impact->clips()[1].clip);
    EXPECT_FLOAT_EQ(impact->clips()[0].probability, 0.7f);
    // Loaded definitions are dropped before the assets and roots are reset, so later tests do not
    // get entries cached from this content.
    Engine::DefinitionAssets::Forget();
    Engine::Assets::ResetForTests();
    Engine::ResourceIndex::SetRoots(roots);
}

}  // namespace
}  // namespace Tarnwick::Core
