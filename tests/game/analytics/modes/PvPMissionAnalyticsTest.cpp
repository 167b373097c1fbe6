/*
 * Drives PvPMissionAnalytics through mission end events and checks both of its outputs: the
 * versus_mission_end event sent through the manager and the versus_winrate payload published on
 * the bus. The reporter is given the room, from which the details of both players are read, while
 * the mission and its result come with the event. SetUp therefore fills the room completely before
 * a test publishes an end. The outputs are kept apart, the first in phone and the second in rates.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../framework/core/FrameworkFixture.h"
#include "../AnalyticsReceivers.h"
#include "engine/scene/GameObject.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/modes/PvPMissionAnalytics.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/missionend/GameController.h"

namespace Kelvo {
namespace {

/// A versus match against a bot, its end reported.
class PvPMissionAnalyticsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before the game object for the room is created.
        FrameworkTest::SetUp();
        manager = MakeAnalyticsManager(consent, phone);
        consent->GiveConsent(7);
        room = Engine::GameObject::Create("Room")->AddComponent<PVP::PlayerVsPlayerRoomManager>();
        room->Construct(nullptr, {}, {}, {}, {});
        // The opponent's progress is filled in only after the bot has been assigned to the room.
        room->AssignBot();
        auto hero = Engine::New<PVP::PlayerHeroLobbyData>();
        hero->heroId = "Zane";
        hero->heroPower = 221;
        // The only hero in the list, and so the one expected as the opponent's leader, with his id
        // and power.
        room->opponentPlayerProgress()->data()->heroes = {hero};
        // Given although the opponent is a bot, so that its absence from the event shows it was
        // held back and not merely unset.
        room->opponentPlayerProgress()->data()->playerID = "bot-1";
        room->opponentPlayerProgress()->SetRemainingKills(12);
        room->localPlayerProgress()->zombiesSent = 2;
        winRate = bus->Subscribe<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
            this, [this](const Engine::Ref<GeneralEventAnalytics::GeneralSessionAnalyticsData>& data) {
                // The payload's name is part of the key, as in "versus_winrate enemy". A repeated
                // key would overwrite the earlier value.
                for (const auto& [key, value] : data->values) rates[data->name + " " + key] = value.Text();
            });
    }
    // Takes the mission by value and moves it into the event, so callers can pass a temporary. The
    // duration is the same 61.5 seconds for each end.
    void End(Engine::Ref<IMission> mission, bool won) {
        auto end = Engine::New<GameController::MissionEndEventData>();
        end->mission = std::move(mission);
        end->win = won;
        end->duration = 61.5f;
        bus->Publish(end);
    }
    // Parameters of all matching calls would merge into one map, which suits tests that report at
    // most one versus match. Other event names are passed over, and no match gives an empty map.
    std::map<std::string, std::string> Sent() const {
        std::map<std::string, std::string> sent;
        for (const auto& call : phone->calls())
            if (call.name == "versus_mission_end")
                for (const auto& pair : call.parameters.items())
                    sent[pair.items()[0].AsString()] = pair.items()[2].Dump();
        return sent;
    }

    Engine::Ref<FixedConsent> consent = Engine::New<FixedConsent>();
    Engine::Ref<Receivers> phone = Engine::New<Receivers>();
    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<AnalyticsManager> manager;
    Engine::Ref<PVP::PlayerVsPlayerRoomManager> room;
    Engine::Disposable winRate;
    std::map<std::string, std::string> rates;
};

TEST_F(PvPMissionAnalyticsTest, ALostBotMatchTellsTheTeamsAndTheOpponentsKillsLeft) {
    PvPMissionAnalytics reporter(*manager, *bus, {room, {}, {}, {}, {}});
    // Published as a win with the room already filled, so the mission's kind is what keeps it from
    // being reported.
    End(Engine::New<CampaignMission>(3, false).As<IMission>(), true);
    EXPECT_TRUE(Sent().empty()) << "a campaign mission is not versus";

    End(Engine::New<PlayerVsPlayerMission>(PlayerVsPlayerMissionsConfigRow{}, std::vector<Engine::Ref<Hero>>{}, nullptr,
                                           true, false)
            .As<IMission>(),
        false);
    // Taken after the second end and copied, so the lookups with brackets below add missing keys
    // to this copy and not to the recorded calls.
    auto sent = Sent();
    // The mobile SDK takes a boolean as its text.
    EXPECT_EQ(sent["against_bot"], R"("True")");
    EXPECT_EQ(sent.count("opponent_player_id"), 0u) << "a bot has no player id to tell";
    EXPECT_EQ(sent["opponent_leader_id"], R"("Zane")");
    EXPECT_EQ(sent["opponent_leader_power"], "221");
    EXPECT_EQ(sent["won"], R"("False")");
    // The kills the opponent still has to make, as set with SetRemainingKills(12) in SetUp.
    EXPECT_EQ(sent["zombies_left"], "12");
    // A lost match has no finish time, even though its end event carries a duration.
    EXPECT_EQ(sent.count("finish_time"), 0u);
    EXPECT_EQ(sent["zombies_sent"], "2");
    EXPECT_EQ(sent.count("trophies"), 0u) << "an unranked match";
    EXPECT_EQ(rates["versus_winrate enemy"], "bot");
    EXPECT_EQ(rates["versus_winrate versus_bracket_id"], "none");
    EXPECT_EQ(rates["versus_winrate finished"], "False");
}

TEST_F(PvPMissionAnalyticsTest, AMatchPlayedWhileTheBotsKillTimesAreRecordedIsNotReported) {
    // The last entry answers true here and is left empty in the test above; it is asked whether
    // the kill times are being recorded.
    PvPMissionAnalytics reporter(*manager, *bus, {room, {}, {}, {}, [] { return true; }});
    End(Engine::New<PlayerVsPlayerMission>(PlayerVsPlayerMissionsConfigRow{}, std::vector<Engine::Ref<Hero>>{}, nullptr,
                                           true, false)
            .As<IMission>(),
        true);
    // Both outputs have to stay silent, since either one alone would still count the recorded
    // match.
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(rates.empty()) << "nor its win rate";
}

}  // namespace
}  // namespace Kelvo
