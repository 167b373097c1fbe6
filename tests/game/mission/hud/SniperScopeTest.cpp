/*
 * Checks that the sniper scope hides while a camera effect plays, returns afterwards, and stays
 * away after the last-kill effect until the HUD is initialized again. Effects run through the
 * EffectAndAnimationManager queue, which the scope is given at construction. HeldEffect plays
 * until a test ends it, which leaves the test in charge of the timing.
 */
#include <gtest/gtest.h>

#include "../../../engine/world/WorldFixture.h"
#include "game/mission/camera/effects/KillCameraBase.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/hud/zoom/SniperScopeGui.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Ref;

/// A camera effect that plays until told to end; the last-kill kind marks itself as the mission's last kill.
template <class Kind>
class HeldEffect : public Engine::Object, public Kind {
public:
    bool isPlaying() const override { return playing; }
    void StartPlaying() override {
        // Set before the event, so that a listener asking isPlaying hears true.
        playing = true;
        this->EffectStarted.Raise();
    }
    void StopPlaying() override { End(); }
    void End() {
        // Clears the flag and tests its old value in one step: a second End, or one without a
        // start, raises nothing, and listeners to EffectStopped already see the effect as over.
        if (!std::exchange(playing, false)) return;
        this->EffectStopped.Raise();
    }
    KELVO_IN_GAME_EFFECT_EVENTS

    bool playing = false;
};

class LastKill : public HeldEffect<ILastKillEffect> {
public:
    bool returnsCameraInTheEnd() const override { return false; }
    void returnsCameraInTheEnd(bool) override {}
    void SetTarget(Engine::Ref<Zombie>) override {}
    void SetTarget(Engine::Vector3, float) override {}
};

class SniperScopeTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        queue = Make("Managers")->AddComponent<EffectAndAnimationManager>();
        scope = Make("Scope")->AddComponent<SniperScopeGui>();
        scope->Construct(nullptr, nullptr, queue);
        scope->FirstInitialize();
        scope->Initialize();
        // Asks for the scope once for the whole test. Whether it may be shown is the separate
        // `allowed` state.
        scope->SetState(true);
    }
    void Play(const Ref<IInGameEffect>& effect, const std::function<void()>& end) {
        queue->QueueEffect(effect);
        // Gives the queue time to start the effect and the scope time to notice; the 3 frames
        // below do the same for the end.
        Frames(2);
        EXPECT_FALSE(scope->allowed()) << "a camera effect hides the scope while it plays";
        end();
        Frames(3);
    }
    Ref<EffectAndAnimationManager> queue;
    Ref<SniperScopeGui> scope;
};

TEST_F(SniperScopeTest, AnEffectHidesTheScopeUntilItEndsAndTheLastKillUntilTheHudShowsAgain) {
    auto effect = Engine::New<HeldEffect<IInGameEffect>>();
    Play(effect, [&] { effect->End(); });
    EXPECT_TRUE(scope->allowed()) << "the scope comes back once the effect is over";

    auto lastKill = Engine::New<LastKill>();
    Play(lastKill, [&] { lastKill->End(); });
    EXPECT_FALSE(scope->allowed()) << "after the mission's last kill the scope stays away";
    auto another = Engine::New<HeldEffect<IInGameEffect>>();
    // An ordinary effect would normally bring the scope back when it ends, as the first part
    // showed.
    Play(another, [&] { another->End(); });
    EXPECT_FALSE(scope->allowed()) << "the watcher has ended: nothing brings the scope back";

    scope->Initialize();
    EXPECT_TRUE(scope->allowed()) << "a fresh show of the HUD allows the scope and watches again";
    EXPECT_TRUE(scope->scoped());
}

}  // namespace
}  // namespace MissionTests
