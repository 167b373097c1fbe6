/*
 * Plays generated tones through a loopback device and examines the rendered samples, so sound is
 * checked without hardware. With the loopback, time passes only as Render is called: each call
 * returns interleaved stereo and moves playing sources on by that many frames. Mixer, listener and
 * device are static and are put back after each loopback test. The last two tests need no
 * loopback: one runs a source on a clock it sets by hand, the other parses WAV bytes built in
 * memory.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Frames per second of both the tones and the device, so at pitch 1 a clip's frame count is also
// its rendered length.
constexpr int Rate = 44100;

/// A tenth of a second of a 441 Hz tone, loud enough to find.
Ref<AudioClip> Tone(int frames = Rate / 10) {
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    // 0.0628 is about a hundredth of a full turn, so one period takes 100 frames, and 44100 / 100
    // gives 441 Hz. The peak of 16000 leaves room below the 16-bit limit of 32767.
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(16000 * std::sin(i * 0.0628));
    return New<AudioClip>("tone", std::move(samples), 1, Rate);
}

/// Frames of the rendered stereo output that are not silent: (first, one past the last).
std::pair<int, int> Audible(const std::vector<int16_t>& stereo) {
    int first = -1, last = -1;
    // Samples alternate left and right, so index i belongs to frame i / 2. The threshold of 64
    // ignores faint remains; complete silence returns (-1, 0), so a negative first means nothing
    // was heard.
    for (size_t i = 0; i < stereo.size(); ++i)
        if (std::abs(stereo[i]) > 64) {
            if (first < 0) first = static_cast<int>(i / 2);
            last = static_cast<int>(i / 2);
        }
    return {first, last + 1};
}

/// Whether anything sounds in the next `frames`, once a change has passed the device's short fade.
bool SoundsNext(int frames) {
    // These frames are thrown away but still use up playing time, so a call consumes 256 more than
    // it is asked for.
    AudioDevice::Render(256);
    return Audible(AudioDevice::Render(frames)).first >= 0;
}

class LoopbackTest : public ::testing::Test {
protected:
    // A machine that cannot open the loopback skips the tests instead of failing them.
    void SetUp() override {
        if (!AudioDevice::OpenLoopback(Rate)) GTEST_SKIP() << "no loopback device";
    }
    // GoogleTest also calls this after a skip or a failed assertion, so muted layers and the pause
    // do not reach the next test.
    void TearDown() override {
        AudioMixer::Reset();
        AudioListener::SetPaused(false);
        AudioDevice::Close();
    }
};

/// How closely the left channel follows the clip at the best delay (1 is the same shape).
double BestCorrelation(const AudioClip& clip, const std::vector<int16_t>& stereo) {
    double best = 0;
    const auto& in = clip.samples();
    // The output may lag behind the clip by a few frames, so delays of 0 to 255 are tried and the
    // best match is kept.
    for (size_t lag = 0; lag < 256; ++lag) {
        double cross = 0, inPower = 0, outPower = 0;
        for (size_t i = 0; i + lag < stereo.size() / 2 && i < in.size(); ++i) {
            double a = in[i], b = stereo[2 * (i + lag)];
            cross += a * b, inPower += a * a, outPower += b * b;
        }
        // Dividing by both powers makes the result independent of volume. The check avoids a
        // division by zero when either side is silent.
        if (inPower > 0 && outPower > 0) best = std::max(best, cross / std::sqrt(inPower * outPower));
    }
    return best;
}

TEST_F(LoopbackTest, PlayedClipProducesItsSamples) {
    auto source = New<AudioSource>();
    auto tone = Tone();
    source->SetClip(tone);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Renders 8820 frames, twice the tone's 4410, so that its end falls inside the output.
    auto out = AudioDevice::Render(Rate / 5);
    auto [first, end] = Audible(out);
    EXPECT_LE(first, 100);
    EXPECT_NEAR(end - first, Rate / 10, 100);
    EXPECT_GT(BestCorrelation(*tone, out), 0.99);
    // A flat mono sound lands in both ears alike.
    for (int i = first; i < end; i += 97)
        EXPECT_NEAR(out[static_cast<size_t>(2 * i)], out[static_cast<size_t>(2 * i + 1)], 2);
    // Rendering past the end is enough to finish the source; no separate update is called.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(LoopbackTest, PitchChangesLength) {
    for (float pitch : {0.5f, 2.0f}) {
        auto source = New<AudioSource>();
        source->SetClip(Tone());
        source->SetPitch(pitch);
        source->Play();
        // The 22050 frames hold both cases: about 8820 at half pitch and 2205 at double.
        auto [first, end] = Audible(AudioDevice::Render(Rate / 2));
        EXPECT_NEAR(end - first, Rate / 10 / pitch, 100) << pitch;
    }
}

TEST_F(LoopbackTest, MutedLayerAndGlobalPauseSilence) {
    auto muted = New<AudioSource>(), menu = New<AudioSource>();
    muted->SetLayer(30);
    AudioMixer::SetLayerMuted(30, true);
    muted->SetClip(Tone());
    muted->Play();
    // A muted source still counts as playing.
    EXPECT_TRUE(muted->isPlaying());
    EXPECT_FALSE(SoundsNext(Rate / 20));

    AudioMixer::SetLayerMuted(30, false);
    // Up to the pause the renders take 256 + 2205 + 256 + 441 = 3158 of the tone's 4410 frames, so
    // the silence that follows cannot be the tone running out.
    EXPECT_TRUE(SoundsNext(Rate / 100));
    AudioListener::SetPaused(true);
    EXPECT_FALSE(SoundsNext(Rate / 20));
    EXPECT_TRUE(muted->isPlaying());  // held, not ended
    // The first source is still held by the pause, so what is heard next comes from this one.
    menu->SetIgnoreListenerPause(true);
    menu->PlayOneShot(Tone());
    EXPECT_TRUE(SoundsNext(Rate / 20));
}

TEST_F(LoopbackTest, PositionalSoundIsLouderInTheNearEar) {
    // The listener looks along +x, so a sound at +z is on its left.
    AudioListener::SetPose({0, 0, 0}, glm::angleAxis(glm::radians(90.0f), Vector3{0, 1, 0}));
    auto source = New<AudioSource>();
    // A blend of 1 makes the sound fully positional; without it, position would not change the
    // balance between the ears.
    source->SetSpatialBlend(1);
    source->SetPosition({0, 0, 3});
    source->SetClip(Tone());
    source->Play();
    auto out = AudioDevice::Render(Rate / 20);
    double left = 0, right = 0;
    for (size_t i = 0; i < out.size(); i += 2) left += std::abs(out[i]), right += std::abs(out[i + 1]);
    // Restored before the check, because TearDown does not reset the listener's pose.
    AudioListener::SetPose({0, 0, 0}, Quaternion{1, 0, 0, 0});
    EXPECT_GT(left, 2 * right);
}

TEST_F(LoopbackTest, MutePlayingSilencesOnlyWhatPlaysNow) {
    auto now = New<AudioSource>(), later = New<AudioSource>();
    // A full second long, so it has not ended by the checks below and its silence can only come
    // from the mute.
    now->SetClip(Tone(Rate));
    now->Play();
    AudioMixer::MutePlaying(true);
    EXPECT_FALSE(SoundsNext(Rate / 20));
    later->SetClip(Tone());
    later->Play();
    // The first source is still muted, so the sound is that of the one started after the mute.
    EXPECT_TRUE(SoundsNext(Rate / 20));
}

TEST_F(LoopbackTest, OneShotsSurviveAClipChangeAndMusicStartsWhereAsked) {
    auto source = New<AudioSource>();
    source->SetClip(Tone());
    source->PlayOneShot(Tone(Rate));
    // The clip is replaced without a call to Play, so only the one-shot can keep the source
    // playing.
    source->SetClip(Tone(Rate / 5));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(SoundsNext(Rate / 20));

    auto music = New<AudioSource>();
    music->SetClip(Tone(Rate * 2));
    music->SetTime(1.5f);
    music->Play();
    AudioDevice::Render(Rate / 10);
    // Starting at 1.5 s, a tenth of a second of rendering leads to 1.6 s.
    EXPECT_NEAR(music->time(), 1.6f, 0.02f);
}

TEST_F(LoopbackTest, AFinishedOneShotsVoiceSoundsTheNextWithoutAllocating) {
    auto source = New<AudioSource>();
    Ref<AudioClip> tone = Tone();
    for (int shot = 0; shot < 3; ++shot) {
        // The first two shots leave a voice and the lists' room behind; the third must only reuse them.
        const bool counted = shot == 2 && AllocationCounter::counting();
        // Counts around the one call alone; the tone was made before the loop so its memory is not
        // included.
        if (counted) AllocationCounter::Start();
        source->PlayOneShot(tone);
        if (counted) EXPECT_EQ(AllocationCounter::Stop(), 0);
        EXPECT_TRUE(SoundsNext(Rate / 20)) << "shot " << shot;
        // Renders beyond the tone's 4410 frames, so the shot has ended and its voice is free
        // before the next round.
        AudioDevice::Render(Rate / 5);
        EXPECT_FALSE(source->isPlaying()) << "shot " << shot;
    }
}

TEST(AudioWithoutDevice, AnswersOnTheClockAfterOneWarning) {
    double now = 100;
    // The test moves time by changing this variable, so results do not depend on how fast it runs.
    Time::SetRealTimeSource([&] { return now; });
    std::vector<std::string> warnings;
    int listener = Log::Listen([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    AudioDevice::Open("no such device");
    auto source = New<AudioSource>();
    source->SetClip(Tone(Rate));  // one second
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the one-second clip lasts 0.5 s, and 0.25 s on the clock moves it on by 0.5 s of
    // its own time.
    now += 0.25;
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Pause();
    // Time spent paused must not count. The clip stays at 0.5 s with 0.25 s of clock time left,
    // and the 0.3 s after UnPause finish it.
    now += 10;
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    now += 0.3;
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(Tone());
    EXPECT_TRUE(source->isPlaying());
    // The log listener and the clock both refer to local variables, so both are removed before the
    // test returns.
    Log::Unlisten(listener);
    Time::SetRealTimeSource({});
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_NEAR(source->clip()->length(), 1.0f, 1e-6f);
}

TEST(AudioClip, ReadsPcmWavAndRefusesOthers) {
    // Builds a header with a single data chunk after it. The samples are written as 16 bits
    // whatever the bits field claims, which lets a test declare a format that must be refused.
    auto wav = [](uint16_t format, uint16_t channels, uint16_t bits, std::vector<int16_t> samples) {
        std::vector<uint8_t> bytes;
        auto put = [&](uint32_t value, int size) {
            // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
            for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        };
        bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
        // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus 2 for
        // each sample.
        put(36 + 2 * static_cast<uint32_t>(samples.size()), 4);
        bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        put(16, 4), put(format, 2), put(channels, 2), put(8000, 4), put(8000u * channels * 2, 4), put(channels * 2u, 2);
        put(bits, 2);
        bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
        put(2 * static_cast<uint32_t>(samples.size()), 4);
        for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
        return bytes;
    };
    auto stereo = AudioClip::ParseWav("stereo", wav(1, 2, 16, {1, -2, 300, -32768}));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->samples(), (std::vector<int16_t>{1, -2, 300, -32768}));
    // Four samples over two channels make two frames.
    EXPECT_EQ(stereo->frames(), 2);
    EXPECT_EQ(stereo->frequency(), 8000);
    auto truncated = wav(1, 1, 16, {5, 6, 7});
    // Three of the six data bytes are cut while the header still promises six. The three left hold
    // one whole sample, 5, and half of the next, which is dropped.
    truncated.resize(truncated.size() - 3);
    EXPECT_EQ(AudioClip::ParseWav("cut", truncated)->samples(), std::vector<int16_t>{5});
    EXPECT_FALSE(AudioClip::ParseWav("float", wav(3, 1, 16, {0})));
    EXPECT_FALSE(AudioClip::ParseWav("8-bit", wav(1, 1, 8, {0})));
    EXPECT_FALSE(AudioClip::ParseWav("junk", {'R', 'I', 'F', 'F', 0}));
    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/x.wav"));
}

}  // namespace
}  // namespace Engine
