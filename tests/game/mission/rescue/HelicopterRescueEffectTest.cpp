/*
 * Checks the start, stop and fade reports of the rescue effect without a player or a helicopter.
 * Count makes the effect and turns its three events into counters, and the tests compare those
 * counters with the effect's own state. Started and stopped have to come as a pair even when the
 * effect cannot play, because later steps wait for the stop.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/FrameDriver.h"
#include "game/mission/rescue/HelicopterRescueEffect.h"

namespace MissionTests {
namespace {

class HelicopterRescueEffectTest : public EnemyTest {
protected:
    Ref<HelicopterRescueEffect> effect;
    int started = 0, stopped = 0, fadable = 0;

    /// An effect of no player, whose reports are counted.
    void Count() {
        effect = Make("Rescue")->AddComponent<HelicopterRescueEffect>();
        effect->EffectStarted.Add(this, [this] { ++started; });
        effect->EffectStopped.Add(this, [this] { ++stopped; });
        effect->BecameFadable.Add(this, [this] { ++fadable; });
    }
};

TEST_F(HelicopterRescueEffectTest, WithoutAGrabPointItSaysSoAndReportsAStartAndAStopAtOnce) {
    Count();
    // The capture has to exist before StartPlaying, which writes the message during the call.
    Engine::LogCapture log;
    effect->StartPlaying();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Mandatory parameter: grabPoint!");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1) << "the pull-up and the win still follow";
    EXPECT_FALSE(effect->isPlaying());
    effect->StopPlaying();
    EXPECT_EQ(stopped, 1) << "a stopped effect stops once";
}

TEST_F(HelicopterRescueEffectTest, ItBecomesFadableOnceAndAFreshStartClearsThat) {
    Count();
    effect->AllowFadingOut();
    effect->AllowFadingOut();
    EXPECT_TRUE(effect->isReadyToFade());
    EXPECT_EQ(fadable, 1);
    // The knot serves as the grab point, so this start really plays instead of stopping at once.
    effect->Initialize(Ref<Engine::Transform>(&Make("Rope knot")->transform()), {});
    effect->StartPlaying();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(effect->isReadyToFade());
    EXPECT_FLOAT_EQ(effect->timeToGrabRope(), -1) << "not yet ticked";
    effect->StartPlaying();
    EXPECT_EQ(started, 1) << "a playing effect starts once";
}

}  // namespace
}  // namespace MissionTests
