/*
 * Checks the camera's picture effects from the plain calculations up to what the renderer is told.
 * The fixture puts the watchdog, the dynamic resolution and the fish eye on one camera, and the
 * results are read both from these components and from the frame settings they share. Frame times
 * are fed in by hand, so the resolution tests do not depend on the speed of the machine.
 */
#include "../../../engine/world/WorldFixture.h"
#include "engine/render/GraphicsQuality.h"
#include "game/mission/camera/CameraEffects.h"
#include "game/mission/camera/effects/FocusLastKillEffect.h"
#include "game/mission/camera/rendering/DynamicResolution.h"
#include "game/mission/camera/rendering/KelvoPostEffects.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Ref;
using Engine::Vector3;

TEST(LastKillAreaTest, AKillIsShownOnlyWithinAnAreaEdgesIncludedAndAtAnyHeight) {
    // The area is 4 wide and 10 long about its centre, so it reaches 2 to each side and 5 to front
    // and back: x from -2 to 2 and z from 5 to 15. Turned by 90 degrees the two swap, which is why
    // 4.5 along x is inside and 2.5 along z is outside.
    FocusLastKillEffect::Area street{Vector3(0, 0, 10), 4, 10, 0};
    FocusLastKillEffect::Area turned{Vector3(0, 0, 10), 4, 10, 90};
    struct Case {
        const char* what;
        const FocusLastKillEffect::Area& area;
        Vector3 point;
        bool inside;
    } cases[] = {
        {"the centre", street, {0, 0, 10}, true},
        {"a front corner", street, {2, 0, 15}, true},
        {"the side edge", street, {-2, 0, 11}, true},
        {"above the area", street, {1, 6, 12}, true},
        {"below it", street, {1, -3, 8}, true},
        {"past the side", street, {2.1f, 0, 10}, false},
        {"past the front", street, {0, 0, 15.2f}, false},
        {"turned: length along x", turned, {4.5f, 0, 10}, true},
        {"turned: width along z", turned, {0, 0, 12.5f}, false},
    };
    for (const Case& check : cases) EXPECT_EQ(check.area.Contains(check.point), check.inside) << check.what;
}

TEST(GlowTest, TheBlurReachesFurtherEachRoundByTheFilter) {
    // The steps between rounds widen too, from 0.34 between the first two to 0.46 between the last
    // two.
    const float expected[] = {0.2969f, 0.6372f, 1.0196f, 1.4419f, 1.9019f};
    for (int round = 1; round <= 5; ++round)
        EXPECT_NEAR(KelvoPostEffects::BlurOffset(round, 5, 2, 0.55f), expected[round - 1], 5e-4f) << round;
    EXPECT_FLOAT_EQ(KelvoPostEffecttApplyMaterial::ScaleFor(CameraEffects::kFishEyeIntensity), 0.9175f);
}

class CameraPostEffectsTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The frame settings are static and outlive a test, so they are cleared both before and
        // after it; a leftover warp or scale would reach the next one.
        Engine::FramePostEffects::Reset();
        camera = Make("Camera");
        // The components are added to an inactive object, so that they come alive together once
        // all four are there.
        camera->SetActive(false);
        fishEye = camera->AddComponent<KelvoPostEffecttApplyMaterial>();
        dynamicResolution = camera->AddComponent<CameraDynamicResolution>();
        watchdog = camera->AddComponent<FpsWatchdog>();
        effects = camera->AddComponent<CameraEffects>();
        camera->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        Engine::FramePostEffects::Reset();
        WorldTest::TearDown();
    }
    /// Frames of the given drawing and whole times; the picture is sized before each.
    std::vector<float> ScalesOver(int frames, int renderMs, int frameMs) {
        // Holds a scale only when it differs from the one before, the first included, so the
        // result is the list of steps and not one entry a frame.
        std::vector<float> seen;
        for (int frame = 0; frame < frames; ++frame) {
            // The order matters: the watchdog judges the frame, the check takes over the scale it
            // wants, and the frame then runs with that.
            watchdog->Measure(renderMs, frameMs);
            dynamicResolution->Check();
            Frames(1);
            const float scale = dynamicResolution->config()->scale();
            if (seen.empty() || std::abs(seen.back() - scale) > 1e-4f) seen.push_back(scale);
        }
        return seen;
    }

    Ref<Engine::GameObject> camera;
    Ref<KelvoPostEffecttApplyMaterial> fishEye;
    Ref<CameraDynamicResolution> dynamicResolution;
    Ref<FpsWatchdog> watchdog;
    Ref<CameraEffects> effects;
};

TEST_F(CameraPostEffectsTest, TheWatchdogIsOffUntilTheMissionAndStepsThePictureDownAndBack) {
    EXPECT_FALSE(effects->resizeOn());
    watchdog->targetFps(35);
    // The picture is made at full size by the first frames, before the watchdog runs.
    dynamicResolution->Check();
    // Slow frames of 40 ms, half of it drawing: a step of 0.08 every third of a second, no lower than 0.64.
    const std::vector<float> down = ScalesOver(60, 20, 40);
    // An assert and not an expectation, since the loop below indexes an array of five by this
    // size.
    ASSERT_EQ(down.size(), 5u);
    // Below full size the scales are multiples of 0.08: 0.88 is 11 of them and 0.64 is 8. The
    // wanted 0.6 lies between 7 and 8, and the picture stays at the larger.
    const float steps[] = {1, 0.88f, 0.8f, 0.72f, 0.64f};
    for (size_t at = 0; at < down.size(); ++at) EXPECT_NEAR(down[at], steps[at], 1e-4f) << at;
    EXPECT_FLOAT_EQ(watchdog->wantedScale(), 0.6f);
    EXPECT_NEAR(Engine::FramePostEffects::current().dynamicScale, 0.64f, 1e-4f) << "the renderer draws at it";
    // The largest multiple of 0.08 below 1 is 0.96, where the way back ends.
    const std::vector<float> up = ScalesOver(60, 5, 16);
    EXPECT_NEAR(up.back(), 0.96f, 1e-4f) << "one step short of the full size";
}

TEST_F(CameraPostEffectsTest, AFrameOfTheTargetPeriodLessAMillisecondIsFast) {
    watchdog->targetFps(35);
    // 1000 / 35 is 28.57, so 28 whole milliseconds; less one, 27 still counts as fast and 28 is
    // slow. One slow frame takes the wanted scale from 1 to 0.85.
    watchdog->Measure(27, 27);
    EXPECT_FLOAT_EQ(watchdog->wantedScale(), 1);
    watchdog->Measure(28, 28);
    EXPECT_NEAR(watchdog->wantedScale(), 0.85f, 1e-5f);
}

TEST_F(CameraPostEffectsTest, ScopingAgainDuringTheFadeOutKeepsTheFishEye) {
    effects->TurnOnFishEye(0.5f);
    // The fade of 0.5 s takes 15 frames, so 20 see it finished.
    Frames(20);
    EXPECT_NEAR(fishEye->intensity(), CameraEffects::kFishEyeIntensity, 1e-5f);
    EXPECT_NEAR(Engine::FramePostEffects::current().lensWarp, CameraEffects::kFishEyeIntensity, 1e-5f);
    effects->TurnOffFishEye(0.1f);
    EXPECT_FALSE(effects->fishEyeOn());
    // One frame is a third of the fade-out of 0.1 s, so the new fade-in begins while the old fade
    // is still running. The 30 frames below outlast both.
    Frames(1);
    effects->TurnOnFishEye(0.5f);
    Frames(30);
    EXPECT_TRUE(fishEye->enabled()) << "the old fade must not switch it off";
    EXPECT_NEAR(fishEye->intensity(), CameraEffects::kFishEyeIntensity, 1e-5f);
    effects->TurnOffFishEye(0);
    Frames(1);
    EXPECT_FALSE(fishEye->enabled());
    EXPECT_FLOAT_EQ(Engine::FramePostEffects::current().lensWarp, 0);
}

TEST_F(CameraPostEffectsTest, DepthRequestsAreCounted) {
    effects->RequestDepthBuffer();
    effects->RequestDepthBuffer();
    effects->ReleaseDepthBuffer();
    EXPECT_EQ(effects->depthBufferRequests(), 1);
    effects->ReleaseDepthBuffer();
    // One release more than there were requests: the count goes 2, 1, 0 and stays at 0 instead of
    // turning negative.
    effects->ReleaseDepthBuffer();
    EXPECT_EQ(effects->depthBufferRequests(), 0);
}

}  // namespace
}  // namespace MissionTests
