/*
 * Sends the application to the background and back during a versus match and checks what the local
 * player's reconnect record shows. The fixture wires a room, a mission manager and a simulator to
 * one event bus; the published mission start sets the simulation going, and pause calls then drive
 * it. Time passes through RunFrames, at 50 frames to the second. The room must have its bot and
 * the mission must be selected before the start event goes out, since that is when the simulator
 * has to find a bot match.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsBotRoomSimulator.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::PVP {
namespace {

using Engine::Ref;

/// A running match against a bot, with the game about to be sent away.
class PlayerVsBotRoomSimulatorTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        room = Engine::GameObject::Create("Room")->AddComponent<PlayerVsPlayerRoomManager>();
        room->Construct(nullptr, {}, {}, {}, {});
        // Makes this a bot match; the second test undoes it with Reset to get the opposite case.
        room->AssignBot();
        missions->SelectMission(Engine::New<PlayerVsPlayerMission>(PlayerVsPlayerMissionsConfigRow{},
                                                                   std::vector<Ref<Hero>>{}, nullptr, true, false)
                                    .As<IMission>());
        simulator = Engine::GameObject::Create("Simulator")->AddComponent<PlayerVsBotRoomSimulator>();
        // The base class has its own Construct for the scene and the bus, so it is named
        // explicitly; the simulator's Construct on the next line takes the game's collaborators.
        simulator->GameManager::Construct(simulator->gameObject().AddComponent<Tarnwick::Core::Scene>(), bus);
        simulator->Construct({room}, {missions});
        // The fixed seed makes the return delay the same on every run. The simulator is handed a
        // pointer to the fixture's member, so the generator has to stay alive while frames run.
        simulator->SetRandom(&random);
        ASSERT_TRUE(simulator->InitAsync().IsDone());
        // Published after InitAsync has finished, because an event sent before the simulator
        // listens would be lost and nothing would be simulated.
        bus->Publish(Engine::New<MissionStartedEvent>());
    }
    // Returns a reference into the room's live state, so its values change as frames run; a test
    // that wants to compare with an earlier moment has to copy it.
    const ReconnectState& local() const { return room->localPlayerProgress()->reconnectState(); }

    Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Ref<PlayerVsPlayerRoomManager> room;
    Ref<PlayerVsBotRoomSimulator> simulator;
    Ref<MissionManager> missions = Engine::New<MissionManager>();
    Engine::Random random{7};
};

TEST_F(PlayerVsBotRoomSimulatorTest, TheGameSentAwayDropsThePlayerAtOnceAndItsReturnComesTwoToFourSecondsLater) {
    ASSERT_TRUE(simulator->isSimulating());
    simulator->OnApplicationPause(true);
    EXPECT_TRUE(local().isReconnecting);
    EXPECT_EQ(local().reconnectCount, 1);
    EXPECT_TRUE(room->isSomeoneReconnecting()) << "the reconnect rules see the bot match's drop";
    RunFrames(50);
    simulator->OnApplicationPause(false);
    // 95 frames are 1.9 seconds, just short of the smallest delay. The 110 that follow bring the
    // total to 4.1 seconds, just past the largest, so the check holds for whatever delay was
    // drawn.
    RunFrames(95);
    EXPECT_TRUE(local().isReconnecting) << "back before two seconds";
    RunFrames(110);
    EXPECT_FALSE(local().isReconnecting);
    EXPECT_EQ(local().reconnectCount, 1);
    // A second away, then the return with its delay: about 1 + 2..4 seconds in all.
    EXPECT_GE(local().accumulatedDiscTime, 2.9);
    EXPECT_LE(local().accumulatedDiscTime, 5.1);

    // A return with no drop before it changes nothing.
    const ReconnectState before = local();
    simulator->OnApplicationPause(false);
    // Five seconds, longer than the largest delay, so a return wrongly scheduled by the lone
    // resume would have shown by now.
    RunFrames(250);
    EXPECT_EQ(local().reconnectCount, before.reconnectCount);
    EXPECT_DOUBLE_EQ(local().accumulatedDiscTime, before.accumulatedDiscTime);
}

TEST_F(PlayerVsBotRoomSimulatorTest, AMatchAgainstAPersonIsTheRelaysToFollow) {
    // Clears the bot before a second simulator is set up on the same room and bus. The fixture's
    // own simulator had already started with the bot, so the fresh one is asked instead.
    room->Reset();
    auto other = Engine::GameObject::Create("Other")->AddComponent<PlayerVsBotRoomSimulator>();
    other->GameManager::Construct(other->gameObject().AddComponent<Tarnwick::Core::Scene>(), bus);
    other->Construct({room}, {missions});
    ASSERT_TRUE(other->InitAsync().IsDone());
    bus->Publish(Engine::New<MissionStartedEvent>());
    EXPECT_FALSE(other->isSimulating());
    other->OnApplicationPause(true);
    EXPECT_FALSE(local().isReconnecting);
}

}  // namespace
}  // namespace Kelvo::PVP
