#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

namespace PlayerTests {
namespace {

using Kelvo::TimeScaler;

/// A scaler on a real clock that the test moves by hand, one tick a frame.
class TimeScalerTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Time::ResetForTests();
        Engine::Time::SetRealTimeSource([this] { return now; });
        scaler = Engine::New<TimeScaler>();
    }
    void TearDown() override {
        Engine::Time::SetRealTimeSource(nullptr);
        Engine::Time::ResetForTests();
    }
    /// Moves the real clock to a time and ticks once.
    void TickAt(double time) {
        const float step = static_cast<float>(time - now);
        now = time;
        Engine::Time::BeginFrame(step);
        scaler->Tick();
    }
    static float Scale() { return Engine::Time::timeScale(); }

    double now = 0;
    Engine::Ref<TimeScaler> scaler;
};

TEST_F(TimeScalerTest, AMultiKillSequenceStartsOneChangeAFrameOnTheRealClock) {
    TickAt(100);
    std::vector<TimeScaler::TimeScaleChangeDefinition> sequence{{0.2f, 0.1f, 0}, {0.4f, 0.4f, 0.1f}, {1, 0.5f, 0.6f}};
    scaler->SetTimescaleEffect(sequence);
    ASSERT_EQ(scaler->plannedEffects().size(), 3u);
    EXPECT_FLOAT_EQ(scaler->plannedEffects()[0].startTime, 100.6f);
    EXPECT_FLOAT_EQ(scaler->plannedEffects()[2].startTime, 100.0f);
    TickAt(100.02);  // the 0.2 transition starts
    EXPECT_EQ(scaler->plannedEffects().size(), 2u);
    TickAt(100.07);
    EXPECT_NEAR(Scale(), 1 - 0.8f * 0.5f, 0.01f);
    TickAt(100.12);  // the 0.4 one
    EXPECT_EQ(scaler->plannedEffects().size(), 1u);
    TickAt(100.6);
    EXPECT_NEAR(Scale(), 0.4f, 0.01f);
    TickAt(100.61);  // the 1 one
    EXPECT_TRUE(scaler->plannedEffects().empty());
    for (double t = 100.7; t < 101.3; t += 0.05) TickAt(t);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(TimeScalerTest, AForcedScaleIgnoresOrdinaryRequestsUntilUnlocked) {
    TickAt(1);
    scaler->ForceChangeTo(0.1f, 1, 2);
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    scaler->ChangeTo(0.3f, 0);
    scaler->InstantChangeTo(0.3f);
    TickAt(2);
    EXPECT_NEAR(Scale(), 0.1f + 0.9f * 0.5f, 0.001f);
    scaler->ForceChangeToAfter(0.5f, 0, 5);
    scaler->ForceChangeToAfter(0.7f, 0, 1);
    // The later request runs after the one already waiting.
    EXPECT_FLOAT_EQ(scaler->plannedEffects().back().targetScale, 0.5f);
    scaler->UnlockForce();
    scaler->InstantChangeTo(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
    EXPECT_TRUE(scaler->plannedEffects().empty());
}

TEST_F(TimeScalerTest, APauseFreezesTheGameAndMovesThePlannedChanges) {
    TickAt(10);
    scaler->ChangeTo(0.5f, 0, 2);
    TickAt(11);
    const float played = scaler->unscaledPauseTime();
    scaler->SetPaused();
    EXPECT_EQ(Scale(), 0);
    TickAt(16);
    EXPECT_EQ(scaler->unscaledPauseTime(), played);
    scaler->UnPause();
    EXPECT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(scaler->plannedEffects().back().startTime, 17);
    TickAt(16.9);
    EXPECT_EQ(scaler->plannedEffects().size(), 1u);
    TickAt(17);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_NEAR(scaler->unscaledPauseTime(), played + 1, 1e-3f);
    // A scale of 0 asked for outright also stops the pause-aware clock.
    scaler->InstantChangeTo(0);
    TickAt(18);
    EXPECT_NEAR(scaler->unscaledPauseTime(), played + 1, 1e-3f);
    scaler->UnPause();  // no pause: nothing
    EXPECT_EQ(Scale(), 0);
}

TEST_F(TimeScalerTest, TransitionsStartFromTheBaseScaleUnderAutoPlaySpeed) {
    scaler->timeScaleMultiplier(2);
    TickAt(1);
    EXPECT_FLOAT_EQ(Scale(), 2);
    scaler->ChangeTo(0.5f, 1);
    TickAt(1.1);
    // A slow motion at double speed starts at 2, not at 4.
    EXPECT_NEAR(Scale(), 2 * (1 - 0.5f * 0.1f), 0.01f);
    // Halfway, an instant change retargets the running transition from its old start.
    TickAt(1.5);
    scaler->InstantChangeTo(0.3f);
    TickAt(1.75);
    EXPECT_NEAR(Scale(), 2 * (1 - 0.7f * 0.75f), 0.01f);
    TickAt(2.5);
    EXPECT_NEAR(Scale(), 0.6f, 1e-4f);
}

TEST_F(TimeScalerTest, AReloadStopsInAPauseAndSlowMotionDoesNotStretchIt) {
    auto asset = Engine::New<Kelvo::WeaponFireSetupBullet>();
    asset->magazineSize = 30;
    asset->fullReloadTime = 2;
    auto setup = asset->Clone().As<Kelvo::WeaponFireSetupBullet>();
    setup->InitWeapon(scaler);
    TickAt(10);
    ASSERT_TRUE(setup->StartReloading());
    scaler->InstantChangeTo(0.2f);
    TickAt(11);  // a real second of slow motion counts whole
    scaler->SetPaused();
    TickAt(30);
    EXPECT_FALSE(setup->canFire()) << "the pause holds the reload back";
    scaler->UnPause();
    TickAt(30.9);
    EXPECT_FALSE(setup->canFire());
    TickAt(31.05);
    EXPECT_TRUE(setup->canFire()) << "two real seconds of play, whatever the scale";
    EXPECT_EQ(setup->remainingAmmo(), 30);
}

}  // namespace
}  // namespace PlayerTests
