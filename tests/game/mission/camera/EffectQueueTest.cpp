/*
 * Checks that the effect queue plays one effect at a time and moves on however an effect ends, and
 * that the mission's end effects report their end exactly once. The queue tests use scripted
 * effects that end on command; the rotation and wait tests run the real ones against the frame
 * clock. The queue starts an effect at once when idle, but notices an end at the next frame, so
 * most queue tests run a frame after ending something.
 */
#include "../../../engine/world/WorldFixture.h"
#include "game/mission/camera/effects/CameraRotationEndEffect.h"
#include "game/mission/camera/effects/FocusLastKillEffect.h"
#include "game/mission/camera/effects/VehicleDriveAwayEffect.h"
#include "game/mission/hud/EffectAndAnimationManager.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Ref;

/// An effect that plays until told to end; it may end inside its own start.
class ScriptedEffect : public Engine::Object, public IInGameEffect {
public:
    bool isPlaying() const override { return playing; }
    // The started event is raised before a possible end, so with endAtStart both events have gone
    // out before this call returns.
    void StartPlaying() override {
        ++starts;
        playing = true;
        EffectStarted.Raise();
        if (endAtStart) End();
    }
    void StopPlaying() override { End(); }
    void End() {
        // The flag is cleared before the event is raised: listeners already see the effect as not
        // playing, and a second end raises nothing.
        if (!std::exchange(playing, false)) return;
        EffectStopped.Raise();
    }
    KELVO_IN_GAME_EFFECT_EVENTS

    bool playing = false;
    bool endAtStart = false;
    int starts = 0;
};

class EffectQueueTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        queue = Make("Managers")->AddComponent<EffectAndAnimationManager>();
        for (auto& effect : effects) effect = Engine::New<ScriptedEffect>();
    }
    Ref<EffectAndAnimationManager> queue;
    Ref<ScriptedEffect> effects[4];
};

TEST_F(EffectQueueTest, EffectsPlayOneAtATimeInTheOrderQueued) {
    queue->QueueEffect(effects[0]);
    queue->QueueEffect(effects[1]);
    EXPECT_EQ(effects[0]->starts, 1) << "the first starts at once";
    EXPECT_EQ(effects[1]->starts, 0);
    // The count includes the effect that is playing.
    EXPECT_EQ(queue->effectCount(), 2u);
    Frames(3);
    EXPECT_EQ(effects[1]->starts, 0) << "the second waits for the first's end";
    effects[0]->End();
    EXPECT_EQ(queue->activeEffect(), Ref<IInGameEffect>(effects[0])) << "the end is seen at the next frame";
    Frames(1);
    EXPECT_EQ(effects[1]->starts, 1);
    effects[1]->End();
    Frames(1);
    EXPECT_FALSE(queue->isPlayingAnEffect());
}

TEST_F(EffectQueueTest, AnEffectThatEndsInsideItsStartDoesNotHoldTheQueue) {
    effects[0]->endAtStart = true;
    // The first effect is over before this call returns. A queue that waited for a stop event from
    // here on would wait for one already gone.
    queue->QueueEffect(effects[0]);
    queue->QueueEffect(effects[1]);
    Frames(1);
    EXPECT_EQ(effects[1]->starts, 1);
}

TEST_F(EffectQueueTest, CancellingTakesAQueuedEffectOutAndStoppingAllLeavesTheQueueIdle) {
    for (auto& effect : effects) queue->QueueEffect(effect);
    queue->StopAndCancelEffect(effects[2]);
    // An effect that was never queued is ignored: of four queued, three are left.
    queue->StopAndCancelEffect(Engine::New<ScriptedEffect>());
    EXPECT_EQ(queue->effectCount(), 3u);
    EXPECT_TRUE(effects[0]->playing) << "the active one plays on";
    queue->StopAndCancelAllEffects();
    EXPECT_FALSE(effects[0]->playing);
    // Two frames give any effect left in the queue the chance to start.
    Frames(2);
    EXPECT_FALSE(queue->isPlayingAnEffect());
    for (int at = 1; at < 4; ++at) EXPECT_EQ(effects[at]->starts, 0) << at;
}

TEST_F(EffectQueueTest, AWaiterResumesWithTheFinishedEffectNoLongerActive) {
    EXPECT_TRUE(queue->WaitForActiveEffectAsync().IsDone()) << "nothing ever played";
    queue->QueueEffect(effects[0]);
    queue->QueueEffect(effects[1]);
    auto waiting = queue->WaitForActiveEffectAsync();
    // Preset to the first effect, so that the check at the end passes only if the waiter ran and
    // wrote the second.
    Ref<IInGameEffect> seenActive = effects[0];
    // The lambda captures nothing and takes what it needs as parameters. It is a temporary that is
    // gone after this statement, while the coroutine's own copies of its parameters live on;
    // captures would dangle. The reference is to a local of the test, which outlives the wait.
    [](Ref<EffectAndAnimationManager> manager, Ref<IInGameEffect>& seen) -> Engine::Task<> {
        co_await manager->WaitForActiveEffectAsync();
        seen = manager->activeEffect();
    }(queue, seenActive)
                                                                                .Forget();
    effects[0]->End();
    // Within this one frame the queue sees the end and starts the second effect, and both waiters
    // finish.
    Frames(1);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(seenActive, Ref<IInGameEffect>(effects[1]));
}

TEST_F(EffectQueueTest, AWinWithoutAnyKillStillLetsTheQueueMoveOn) {
    auto lastKill = Make("Last Kill")->AddComponent<FocusLastKillEffect>();
    queue->QueueEffect(lastKill);
    queue->QueueEffect(effects[0]);
    Frames(1);
    EXPECT_FALSE(lastKill->isPlaying());
    EXPECT_EQ(effects[0]->starts, 1) << "no kill was seen, so there is no camera to wait for";
}

/// The pivot that turns the camera at a mission's end, as a level designer sets it.
class DesignedTurn : public CameraRotationEndEffect {
public:
    static void Describe(Engine::Type<DesignedTurn>& type) {
        type.Name("MissionTests::DesignedTurn").Base<CameraRotationEndEffect>();
    }
    // The settings are fields of the base class, which a derived class can reach; a test has no
    // content to load them from.
    void Set(float target, float speed) {
        m_TargetRotation = target;
        m_RotateSpeed = speed;
    }
};
KELVO_REGISTER(DesignedTurn);

/// End effects made without a player.
class RotationEffectTest : public Engine::Testing::WorldTest {
protected:
    // Makes a turn that starts at the given yaw, with the target in degrees and the speed in
    // degrees a second. All turns of a test add to the same stop counter.
    Ref<DesignedTurn> MakeTurn(float yaw, float target, float speed) {
        auto object = Make("Turn");
        object->transform().SetLocalEulerAngles({0, yaw, 0});
        auto turn = object->AddComponent<DesignedTurn>();
        turn->Set(target, speed);
        turn->EffectStopped.Add(this, [this] { ++stops; });
        return turn;
    }
    int stops = 0;
};

TEST_F(RotationEffectTest, ATurnEndsAtItsTargetAndATargetAlreadyPassedEndsOnTheFirstFrame) {
    // 20 degrees at 60 a second take a third of a second, or 10 frames of 2 degrees. After 5
    // frames the turn is half way, and after 35 it is long over.
    auto turn = MakeTurn(0, 20, 60);
    turn->StartPlaying();
    Frames(5);
    EXPECT_EQ(stops, 0);
    Frames(30);
    EXPECT_EQ(stops, 1);
    EXPECT_NEAR(turn->transform().localEulerAngles().y, 20, 1e-3f) << "snapped to the target";
    turn->StopPlaying();
    EXPECT_EQ(stops, 1) << "a finished turn raises nothing again";

    // The yaw of 30 is already beyond 10, so nothing is left to turn: the first frame ends the
    // effect and sets the yaw back to the target. The counter goes on from 1 to 2.
    auto passed = MakeTurn(30, 10, 45);
    passed->StartPlaying();
    Frames(1);
    EXPECT_EQ(stops, 2);
    EXPECT_NEAR(passed->transform().localEulerAngles().y, 10, 1e-3f);
}

TEST_F(RotationEffectTest, AWaitLastsWholeMillisecondsAndCannotStartTwice) {
    auto wait = Engine::New<WaitForSecondsEffect>(0.0004f);
    wait->EffectStopped.Add(this, [this] { ++stops; });
    wait->StartPlaying();
    // The second start reports one error and leaves the running wait alone, which still stops
    // once.
    wait->StartPlaying();
    EXPECT_EQ(errors.size(), 1u) << "a busy wait says so";
    EXPECT_TRUE(wait->isPlaying());
    Frames(1);
    EXPECT_EQ(stops, 1) << "0.4 ms is rounded up to one";
    EXPECT_FALSE(wait->isPlaying());
    wait->StopPlaying();
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace MissionTests
