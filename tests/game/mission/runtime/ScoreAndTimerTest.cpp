/*
 * Drives a ScoreManager and an InSceneTimer through simulated frames and published events, on top
 * of the checkpoint tests' fixture. The score is wired to the inherited spawner and to one event
 * aggregator, on which the tests publish the mission's start and end. Kills come from damage done
 * to walkers and not from a call on the score. Time passes through RunFrames at 0.02 s a frame, so
 * the waits below are frame counts chosen to fall just short of a limit or just past it.
 */
#include <gtest/gtest.h>

#include "../checkpoints/CheckPointsFixture.h"
#include "framework/core/scenes/Scene.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/InSceneTimer.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/ScoreManager.h"
#include "game/mission/runtime/commands/CommandReceivers.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace ScoreTests {
namespace {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A wingman as the damage model sees him: the source of his bullets' hits.
using FiringWingman = WingmenController;

class ScoreAndTimerTest : public CheckPointsTests::CheckPointsTest {
protected:
    void SetUp() override {
        CheckPointsTest::SetUp();
        events = New<Tarnwick::Core::EventAggregator>();
        player = Engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        wingman = Engine::GameObject::Create("Wingman")->AddComponent<FiringWingman>();
    }
    // Damages a fresh walker and credits the hit to by. The score itself is not called, so a count
    // that changes afterwards arrived through what the score was constructed with.
    void Kill(const Ref<ScoreManager>& score, const Ref<IGameEntity>& by) {
        auto walker = Walker();
        (void)score;
        DamageInfo hit;
        hit.damageAmount = 1000;
        hit.damageFrom = by;
        walker->DoDamage(hit);
    }
    Ref<Tarnwick::Core::EventAggregator> events;
    Ref<PlayerController> player;
    Ref<FiringWingman> wingman;
};

TEST_F(ScoreAndTimerTest, EightOfThePlayersKillsWithinASecondMakeAMultiKillThatEndsInRealTime) {
    auto score = Engine::GameObject::Create("Score")->AddComponent<ScoreManager>();
    // The qualified name is needed because ScoreManager's own two-argument Construct hides the one
    // of its base.
    score->Tarnwick::Core::GameManager::Construct(
        Engine::GameObject::Create("Scene")->AddComponent<Tarnwick::Core::Scene>(), events);
    score->Construct(spawner, nullptr);
    Kill(score, wingman);
    EXPECT_EQ(score->totalScore(), 1);
    EXPECT_EQ(score->score(), 0) << "a wingman's kill counts only in the total";
    // Seven kills 0.16 s apart take 7 * 0.16 = 1.12 s, so when the eighth falls the first is
    // already more than a second old.
    for (int i = 0; i < 7; ++i) {
        Kill(score, player);
        RunFrames(8);  // 0.16 s
    }
    Kill(score, player);
    EXPECT_FALSE(score->isMultiKill()) << "the first of eight has left the one-second window";
    // The eighth to the fifteenth kill span about 0.6 s, well inside the window. The score is then
    // 7 + 1 + 7 = 15, without the wingman's kill.
    for (int i = 0; i < 7; ++i) {
        Kill(score, player);
        RunFrames(5);  // 0.1 s
    }
    EXPECT_TRUE(score->isMultiKill());
    EXPECT_EQ(score->score(), 15);
    RunFrames(25);
    EXPECT_TRUE(score->isMultiKill());
    RunFrames(10);
    score->Tick();
    EXPECT_FALSE(score->isMultiKill());
}

TEST_F(ScoreAndTimerTest, TheMapsBarrelsDestroyedCountUntilTheMissionEnds) {
    auto score = Engine::GameObject::Create("Score")->AddComponent<ScoreManager>();
    score->Tarnwick::Core::GameManager::Construct(
        Engine::GameObject::Create("Scene")->AddComponent<Tarnwick::Core::Scene>(), events);
    score->Construct(spawner, nullptr);
    auto map = Engine::GameObject::Create("Map")->AddComponent<Map>();
    std::vector<Ref<DestroyableObject>> barrels;
    for (int i = 0; i < 5; ++i) barrels.push_back(StandingBarrel(map->gameObject()));
    StandingBarrel(*Engine::GameObject::Create("Elsewhere"));
    auto started = New<MissionStartedEvent>();
    started->map = map;
    // The barrels already stand under the map that the event carries, and the event goes out on
    // the aggregator the score was constructed with.
    events->Publish(started);
    for (int i = 0; i < 3; ++i) Destroy(barrels[i]);
    EXPECT_EQ(score->barrelsDestroyed(), 3);
    events->Publish(New<MissionEndedEvent>());
    Destroy(barrels[3]);
    EXPECT_EQ(score->barrelsDestroyed(), 3) << "a barrel destroyed after the end is not counted";
}

TEST_F(ScoreAndTimerTest, ATimerRunsItsCommandsAfterItsTimeAndOnlyOnceWhenAskedTo) {
    auto gate = Engine::GameObject::Create("Gate");
    gate->SetActive(false);
    auto target = Engine::GameObject::Create("Gate switch")->AddComponent<ManageComponentCommandReceiver>();
    auto health = gate->AddComponent<DestroyableObject>();
    gate->SetActive(true);
    target->behaviour(health);
    auto timer = Engine::GameObject::Create("Timer")->AddComponent<InSceneTimer>();
    timer->Construct(events);
    timer->duration(1);
    timer->onlyOnce(true);
    timer->completionListeners()->listeners() = {{target, "disable"}};
    timer->StartCountdown();
    RunFrames(45);
    // At 0.9 s a second start must not begin the count anew. Ten frames later 1.1 s have passed
    // since the first start and the command has run; a restarted count would have reached just 0.2
    // s.
    timer->StartCountdown();
    EXPECT_TRUE(health->enabled());
    RunFrames(10);
    EXPECT_FALSE(health->enabled());
    // Enabled again by hand, so that a second run of the command would show. The 60 frames are 1.2
    // s, longer than the duration of 1.
    health->SetEnabled(true);
    timer->StartCountdown();
    RunFrames(60);
    EXPECT_TRUE(health->enabled()) << "a timer that runs once stays done";
}

}  // namespace
}  // namespace ScoreTests
