/*
 * Checks how the zoomer moves a camera's field of view into its limits, snaps a requested zoom to
 * whole steps and keeps the view from closing entirely. The fixture steps the zoomer itself with
 * times of its own, so no real waiting is needed. Zoom scales are measured against the starting
 * view of 60 degrees.
 */
#include <cmath>
#include <numbers>

#include "../../../engine/world/WorldFixture.h"
#include "engine/core/Time.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/FovZoomer.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Ref;

/// A zoomer on a camera of 60 degrees, stepped by hand on its own clock.
class FovZoomerTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto object = Make("Camera");
        camera = object->AddComponent<Engine::SceneCamera>();
        camera->SetFieldOfView(60);
        zoomer = object->AddComponent<FovZoomer>();
        zoomer->Init(camera);
        // Equal limits leave a single allowed view, the one the camera already has, so each test
        // begins with nothing to correct.
        zoomer->SetLimits(60, 60, false);
        zoomer->Reset(true);
    }
    /// Steps of a sixtieth of a second, well after any request the test made.
    void Run(int steps) {
        // Ten seconds ahead of the real clock, so that a request stamped with the present has aged
        // enough. The times and the step length agree: both advance by a sixtieth.
        const double from = Engine::Time::realtimeSinceStartup() + 10;
        for (int i = 0; i < steps; ++i) zoomer->Step(from + i / 60.0, 1.0f / 60);
    }
    // The scale is the ratio of the half-angle tangents, not of the angles: 60 degrees gives 1,
    // and 30 degrees gives 0.577 / 0.268, about 2.15.
    static float ScaleOf(float fov) {
        return std::tan(30 * std::numbers::pi_v<float> / 180) / std::tan(fov * 0.5f * std::numbers::pi_v<float> / 180);
    }

    Ref<Engine::SceneCamera> camera;
    Ref<FovZoomer> zoomer;
};

TEST_F(FovZoomerTest, LimitsPullTheViewInsideThemAndTheZoomerRestsThere) {
    zoomer->SetEnabled(true);
    Run(1);
    EXPECT_FALSE(zoomer->enabled()) << "inside its limits the zoomer switches itself off";
    zoomer->SetLimits(20, 30, false);
    EXPECT_TRUE(zoomer->enabled());
    Run(120);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30) << "it lands exactly on the limit";
    EXPECT_GT(zoomer->zoomScale(), 1.9f);
    Run(1);
    EXPECT_FALSE(zoomer->enabled());
    // The view of 30 is outside these limits, so an unlocked zoomer would move it.
    zoomer->SetLimits(60, 60, true);
    Run(60);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30) << "a locked zoomer does not move the view";
}

TEST_F(FovZoomerTest, AStepSnapsTheZoomToWholeStepsOrKeepsTheViewInTheDeadBand) {
    zoomer->SetLimits(1, 60, false);
    struct Case {
        float scale;
        float expectedScale;
    };
    // With a step of 1, a scale of 2.3 snaps to 2; 2.45 lies 0.45 from 2, in the band between steps.
    for (const Case& c : {Case{2.3f, 2}, Case{2.45f, 1}, Case{3.1f, 3}}) {
        // Back to a scale of 1 before each case; that is the scale the dead-band case must keep.
        zoomer->Reset(true);
        zoomer->SetLimits(1, 60, false);
        // The inverse of ScaleOf: a scale of 2.3 is a view of about 28.2 degrees.
        const float fov =
            2 * std::atan(std::tan(30 * std::numbers::pi_v<float> / 180) / c.scale) * 180 / std::numbers::pi_v<float>;
        // The distance at which the target's width just fills the view horizontally; the aspect
        // turns the vertical half-angle tangent into the horizontal one.
        const float distance =
            zoomer->targetWidth * 0.5f / (camera->aspect() * std::tan(fov * 0.5f * std::numbers::pi_v<float> / 180));
        zoomer->DelayedZoom(distance, 1);
        EXPECT_NEAR(ScaleOf(zoomer->targetFieldOfView()), c.expectedScale, 0.02f) << c.scale;
    }
}

TEST_F(FovZoomerTest, TheNarrowestViewIsTwiceTheArcTangentOfAHundredth) {
    float fov = 60;
    // A negative speed narrows the view. The many steps run it into its lower bound, about 1.146
    // degrees.
    for (int i = 0; i < 2000; ++i) fov = FovZoomer::ComputeFov(fov, 0.1f, -6);
    EXPECT_NEAR(fov, 2 * std::atan(0.01f) * 180 / std::numbers::pi_v<float>, 1e-3);
    EXPECT_NEAR(FovZoomer::ComputeFov(60, 0, -6), 60, 1e-4) << "no time, no change";
}

}  // namespace
}  // namespace MissionTests
