/*
 * Drives an effect made of path clips with whole frames and checks where the clips put a marker
 * and when the effect stops or may be faded. The fixture counts both events, so the tests read two
 * numbers as well as positions. One test steps a clip directly, without the effect, to look at its
 * distance along the path.
 */
#include "../../../engine/world/WorldFixture.h"
#include "engine/core/Time.h"
#include "game/mission/camera/effects/AnimClipsEffect.h"
#include "game/mission/paths/BezierPath.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Ref;
using Engine::Vector3;

/// A straight path of 10 units along z and a clip that moves a marker along it.
class AnimClipsEffectTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        path = Engine::New<BezierPath>();
        // The inner control points sit at the thirds, so z grows evenly with the curve's
        // parameter: z = 10t. Half the time is then half the distance.
        path->segments.push_back(Engine::New<PathSegmentFromVectors>(Vector3(0), Vector3(0, 0, 10.0f / 3),
                                                                     Vector3(0, 0, 20.0f / 3), Vector3(0, 0, 10)));
        marker = Make("Marker");
        effect = Make("Effect")->AddComponent<AnimClipsEffect>();
        effect->EffectStopped.Add(this, [this] { ++stops; });
        effect->BecameFadable.Add(this, [this] { ++fadable; });
    }
    Ref<MoveOnPathClip> Clip(MoveOnPathClip::Timing timing) {
        auto clip = Engine::New<MoveOnPathClip>();
        clip->m_PathSupplier = path;
        clip->m_CustomTransform = Ref<Engine::Transform>(&marker->transform());
        clip->m_TimingMode = timing;
        return clip;
    }

    Ref<BezierPath> path;
    Ref<Engine::GameObject> marker;
    Ref<AnimClipsEffect> effect;
    int stops = 0;
    int fadable = 0;
};

TEST_F(AnimClipsEffectTest, AnEffectWithoutClipsStopsOnItsFirstFrameAndBecomesFadable) {
    effect->StartPlaying();
    EXPECT_TRUE(effect->isPlaying());
    // The effect still plays right after its start; the lack of clips is noticed in the first
    // step.
    Frames(1);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(fadable, 1);
    effect->StartPlaying();
    effect->StopPlaying();
    EXPECT_EQ(fadable, 1) << "fadable once and for good";
}

TEST_F(AnimClipsEffectTest, ADurationClipReachesThePathsEndAtItsDurationAndStays) {
    auto clip = Clip(MoveOnPathClip::Timing::DurationBased);
    clip->m_TotalDuration = 1;
    auto pathless = Clip(MoveOnPathClip::Timing::DurationBased);
    pathless->m_PathSupplier = {};
    auto still = Make("Still");
    still->transform().SetPosition({3, 0, 0});
    pathless->m_CustomTransform = Ref<Engine::Transform>(&still->transform());
    effect->m_Clips = {nullptr, clip, pathless};
    effect->m_FadingMode = AnimClipsEffect::Fading::FadeWhenAnyFadable;
    effect->StartPlaying();
    // Frames last a thirtieth of a second, so 15 of them are half of the one-second duration and
    // put the marker near z = 5. The tolerance of 0.5 covers one frame's travel of 0.33.
    Frames(15);
    EXPECT_NEAR(marker->transform().position().z, 5, 0.5f) << "half way at half the time";
    // 45 frames make 1.5 s, well past the duration, so this also shows that the marker does not
    // overshoot.
    Frames(30);
    EXPECT_NEAR(marker->transform().position().z, 10, 0.05f);
    EXPECT_EQ(still->transform().position(), Vector3(3, 0, 0)) << "a clip without a path moves nothing";
    EXPECT_EQ(fadable, 0) << "path clips never say they may fade";
    effect->StopPlaying();
    EXPECT_EQ(stops, 1) << "empty entries are skipped when stepping and stopping";
    EXPECT_EQ(fadable, 1);
}

TEST_F(AnimClipsEffectTest, ASpeedClipWalksTheWholeDistanceAndStopsAtTheEnd) {
    auto clip = Clip(MoveOnPathClip::Timing::SpeedBased);
    clip->m_SpeedMultiplier = 30;
    clip->StartPlaying();
    // 30 units a second for a thirtieth of a second is 1 unit.
    clip->Step(1.0f / 30);
    EXPECT_NEAR(clip->distanceFromStart(), 1, 1e-4f) << "five steps of 0.2";
    EXPECT_NEAR(marker->transform().position().z, 1, 0.02f);
    // This step alone asks for 30 units on a path of 10.
    clip->Step(1);
    EXPECT_NEAR(clip->distanceFromStart(), 10, 0.1f) << "a move past the end stops there";

    auto lost = Clip(MoveOnPathClip::Timing::SpeedBased);
    lost->m_PathSupplier = {};
    // The marker is moved off the path, so that any write by the clip would show.
    marker->transform().SetPosition(Vector3(3, 0, 0));
    lost->StartPlaying();
    lost->Step(1);
    EXPECT_EQ(marker->transform().position(), Vector3(3, 0, 0)) << "without a path nothing moves";
}

TEST_F(AnimClipsEffectTest, ATimedFadeCountsRealSecondsInSlowMotion) {
    effect->m_Clips = {Clip(MoveOnPathClip::Timing::SpeedBased)};
    effect->m_DelayBeforeFade = 2;
    effect->m_FadingTimeScale = AnimClipsEffect::TimeScale::Unscaled;
    // At a tenth of the speed 65 frames are about 0.22 s of game time but 2.17 s of real time. The
    // delay of 2 s therefore falls between frame 55 (1.83 s) and frame 65 only if real time is
    // counted.
    Engine::Time::SetTimeScale(0.1f);
    effect->StartPlaying();
    Frames(55);
    EXPECT_EQ(fadable, 0);
    Frames(10);
    EXPECT_EQ(fadable, 1);
    // The time scale is global and would slow the tests that follow.
    Engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace MissionTests
