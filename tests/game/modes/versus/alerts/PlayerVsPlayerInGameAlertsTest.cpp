/*
 * Drives the in-game alerts by hand and checks when a change of leader is announced. The fixture
 * builds a room with a bot opponent, connects the alerts to it and to an event bus, subscribes a
 * listener that stores what it hears, and then publishes a mission start. The tests then write
 * both players' remaining kills, run one update and compare the stored alerts and the tracked
 * leader. Each update depends on the leader left by the one before, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/checkpoints/KillTargetsCheckPoint.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/versus/alerts/InGameAlerts.h"
#include "game/modes/versus/alerts/PlayerVsPlayerInGameAlerts.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::PVP {
namespace {

using Engine::Ref;

class PlayerVsPlayerInGameAlertsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        room = Engine::GameObject::Create("Room")->AddComponent<PlayerVsPlayerRoomManager>();
        room->Construct(nullptr, {}, {}, {}, {});
        room->AssignBot();
        room->opponentPlayerProgress()->data()->name = "Vesper";
        alerts = Engine::GameObject::Create("Alerts")->AddComponent<PlayerVsPlayerInGameAlerts>();
        // The qualified call picks the `GameManager` step, which takes the scene and the bus. The
        // alerts' own `Construct` is a separate step that takes the room, so both are needed.
        alerts->GameManager::Construct(alerts->gameObject().AddComponent<Tarnwick::Core::Scene>(), bus);
        alerts->Construct({room}, {});
        // No frame runs during the set-up, so the initialisation has to be finished when the call
        // returns. A fatal failure here also keeps the test body from running.
        ASSERT_TRUE(alerts->InitAsync().IsDone());
        // `this` is the key of the subscription, and a test can take the listener off again with
        // `RemoveAll(this)`.
        alerts->Alert.Add(this, [this](const Ref<IInGameAlert>& alert) { heard.push_back(alert); });
        // A route of three checkpoints that the mission's progress shows.
        auto setting = Engine::GameObject::Create("Mission")->AddComponent<MissionSetting>();
        setting->checkPoints = setting->gameObject().AddComponent<CheckPoints>();
        // The checkpoints are also kept in `route`, so a test can switch them off later.
        for (int i = 0; i < 3; ++i)
            route.push_back(Engine::GameObject::Create("Checkpoint")->AddComponent<KillTargetsCheckPoint>());
        for (const auto& checkPoint : route) setting->checkPoints->checkPoints.push_back(checkPoint);
        // The mission setting is written through the type's field table. The cast must name the
        // exact type of that field, because the compiler cannot check it.
        auto map = Engine::GameObject::Create("Managers")->AddComponent<Map>();
        *static_cast<Ref<MissionSetting>*>(Engine::TypeOf<Map>().FindField("missionSetting")->At(map.get())) = setting;
        auto started = Engine::New<MissionStartedEvent>();
        started->map = map;
        started->mission = Engine::New<PlayerVsPlayerMission>(PlayerVsPlayerMissionsConfigRow{},
                                                              std::vector<Ref<Hero>>{}, nullptr, true, false)
                               .As<IMission>();
        bus->Publish(started);
    }
    // Takes the kills still to be made, so the lower number leads: `Kills(30, 29)` puts the
    // opponent ahead. Both values are set before the single update, which therefore never sees a
    // half-changed score.
    void Kills(int32_t mine, int32_t theirs) {
        room->localPlayerProgress()->SetRemainingKills(mine);
        room->opponentPlayerProgress()->SetRemainingKills(theirs);
        alerts->DoUpdate();
    }

    Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Ref<PlayerVsPlayerRoomManager> room;
    Ref<PlayerVsPlayerInGameAlerts> alerts;
    std::vector<Ref<KillTargetsCheckPoint>> route;
    std::vector<Ref<IInGameAlert>> heard;
};

TEST_F(PlayerVsPlayerInGameAlertsTest, OnlyAChangeOfLeaderIsToldAndATieKeepsTheLastOne) {
    // `alerts` counts what this step alone raises, not a running total, while `leader` is the
    // state after it.
    struct Step {
        int32_t mine, theirs;
        size_t alerts;
        PlayerVsPlayerInGameAlerts::WhoIsAhead leader;
    };
    using enum PlayerVsPlayerInGameAlerts::WhoIsAhead;
    // The steps share one alerts object. From 30:29 to 30:25 the opponent's lead only grows, so
    // nothing is told; at 27:27 the player stays leader, and 27:26 then counts as a change again.
    for (const Step& step : std::vector<Step>{{30, 30, 0, Nobody},
                                              {30, 29, 1, Opponent},
                                              {30, 25, 0, Opponent},
                                              {28, 29, 1, Player},
                                              {27, 27, 0, Player},
                                              {27, 26, 1, Opponent},
                                              // a zombie the opponent received gives the lead back
                                              {27, 28, 1, Player}}) {
        SCOPED_TRACE(testing::Message() << step.mine << " against " << step.theirs);
        Kills(step.mine, step.theirs);
        EXPECT_EQ(heard.size(), step.alerts);
        EXPECT_EQ(alerts->whoIsAhead(), step.leader);
        heard.clear();
    }
    // The table ends with the player ahead, so this is a real change and raises exactly one alert.
    Kills(30, 20);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].As<OpponentAhead>());
    EXPECT_EQ(heard[0]->priority(), 2);
}

TEST_F(PlayerVsPlayerInGameAlertsTest, WithNobodyListeningTheLeaderIsStillFollowed) {
    alerts->Alert.RemoveAll(this);
    Kills(30, 29);
    EXPECT_EQ(alerts->whoIsAhead(), PlayerVsPlayerInGameAlerts::WhoIsAhead::Opponent);
    EXPECT_TRUE(heard.empty());
    // Untriggered checkpoints count nothing, also when switched off.
    for (const auto& checkPoint : route) checkPoint->SetEnabled(false);
    alerts->Alert.Add(this, [this](const Ref<IInGameAlert>& alert) { heard.push_back(alert); });
    // The opponent became leader while nobody listened. The same score is no change now, so the
    // missed alert is not delivered late.
    Kills(30, 29);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Kelvo::PVP
