/*
 * Publishes start and end actions of arena runs and checks the parameters that the two arena
 * reporters send through the manager. The fixture supplies consent, receivers and bus; each test
 * builds its own reporter, fills an action's snapshots by hand and publishes it. Sent then turns
 * the event of a given name into a map, which makes the checks independent of the parameters'
 * order. The two reporters take the wave reached from different places, so the end actions carry
 * conflicting numbers on purpose.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../AnalyticsReceivers.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/modes/ArenaAnalytics.h"
#include "game/analytics/modes/HolidayArenaAnalytics.h"
#include "game/start/server/missions/ArenaGameActions.h"

namespace Kelvo {
namespace {

/// The arenas' reporters on a bus, the mobile SDK's events kept.
class ArenaReportersTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = MakeAnalyticsManager(consent, phone);
        consent->GiveConsent(7);
    }
    /// The last event's parameters by key, each as its JSON text.
    std::map<std::string, std::string> Sent(const std::string& name) const {
        std::map<std::string, std::string> sent;
        for (const auto& call : phone->calls())
            if (call.name == name) {
                // Starting afresh for each match keeps a key of an earlier event from lingering,
                // so a key missing here was missing from the last event. If no call has that name,
                // the map stays empty.
                sent.clear();
                // A parameter is a list whose element 0 is the key and element 2 the value. Dump
                // keeps the quotes of a text, so "1" below is a number and "\"newyear\"" a text.
                for (const auto& pair : call.parameters.items())
                    sent[pair.items()[0].AsString()] = pair.items()[2].Dump();
            }
        return sent;
    }
    // Returns a fresh snapshot for both the start and the end action. The enum values reach the
    // event as numbers, for instance Toxic as element 2 and Agents as faction 0.
    static ArenaMissionBase::Snapshot Mission() {
        ArenaMissionBase::Snapshot mission;
        mission.levelName = "arenaStreet";
        mission.levelMissionNumber = 1;
        mission.missionName = "Streets";
        mission.missionTargetType = MissionTargetType::Area;
        mission.element = ElementType::Toxic;
        mission.faction = Faction::Agents;
        mission.leaderWeaponType = WeaponType::SniperRifle;
        return mission;
    }

    Engine::Ref<FixedConsent> consent = Engine::New<FixedConsent>();
    Engine::Ref<Receivers> phone = Engine::New<Receivers>();
    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<AnalyticsManager> manager;
};

TEST_F(ArenaReportersTest, AnArenaRunsStartAndEndTellItsMissionRuleAndWaves) {
    ArenaAnalytics arena(*manager, *bus, {}, {}, {});
    auto start = Engine::New<CreateArenaGameAction>();
    start->missionSnapshot = Mission();
    start->dataSnapshot.startWave = 10;
    start->dataSnapshot.attempts = 2;
    start->attemptCost = 1;
    bus->Publish(start);
    auto started = Sent("arena_mission_start");
    // The mobile SDK takes a text's first 100 characters.
    EXPECT_EQ(
        started["mission_id"],
        Engine::Json(
            AnalyticsEventFormating::GetArenaMissionID(start->missionSnapshot, start->dataSnapshot).substr(0, 100))
            .Dump());
    // The full text is compared here because the event holds only its beginning: the lines up to
    // the mission take 75 characters, and the cut at 100 falls right after arenaStreet, before its
    // closing quote.
    EXPECT_EQ(AnalyticsEventFormating::GetArenaMissionID(start->missionSnapshot, start->dataSnapshot),
              "[\n  {\n    \"type\": 3,\n    \"start_checkpoint\": 10,\n    \"mission\": \"Streets\",\n"
              "    \"scene\": \"arenaStreet\",\n    \"scene_mission\": 1\n  }\n]");
    EXPECT_EQ(started["arena_rules"], R"("[{\"class\":4,\"element\":2,\"faction\":0}]")");
    EXPECT_EQ(started["arena_tickets_spent"], "1");
    EXPECT_EQ(started["attempt_in_arena"], "2");
    EXPECT_EQ(started["squad"], R"("[]")") << "a snapshot without heroes";

    auto end = Engine::New<EndArenaGameAction>();
    end->missionSnapshot = Mission();
    end->dataSnapshot.startWave = 10;
    end->dataSnapshot.maxWave = 30;
    // Deliberately different from the 17 in the run's statistics, so that the check of
    // wave_achieved shows which one was used.
    end->dataSnapshot.reachedWaveNumber = 99;
    end->arenaGameStats.waveReached = 17;
    bus->Publish(end);
    auto ended = Sent("arena_mission_end");
    EXPECT_EQ(ended["checkpoint"], "10");
    EXPECT_EQ(ended["max_checkpoint"], "30");
    EXPECT_EQ(ended["wave_achieved"], "17") << "the run's own statistics";
    // Asking with count leaves the map alone, whereas reading the key with brackets would insert
    // it.
    EXPECT_EQ(ended.count("reward_1"), 0u) << "a reply without rewards";
}

TEST_F(ArenaReportersTest, AHolidayRunTellsItsThemeAndTheWavesOfItsRecord) {
    HolidayArenaAnalytics holiday(*manager, *bus, {}, {});
    auto start = Engine::New<CreateHolidayArenaGameAction>();
    start->arenaTheme = ArenaTheme::NewYear;
    // In this event the attempts are the tickets spent; the other arena sends its attemptCost
    // there and tells the attempts under their own key.
    start->dataSnapshot.attempts = 3;
    bus->Publish(start);
    auto started = Sent("arena_secondary_mission_start");
    EXPECT_EQ(started["arena_name"], R"("newyear")");
    EXPECT_EQ(started["tickets_spent"], "3");
    EXPECT_EQ(started.count("hero_1_name"), 0u) << "no heroes in the snapshot";

    auto end = Engine::New<EndHolidayArenaGameAction>();
    end->arenaTheme = ArenaTheme::Spring;
    // The reverse of the arena above: 12 in the snapshot must win over 7 in the statistics.
    end->dataSnapshot.reachedWaveNumber = 12;
    // Too large for 32 bits, so the total must keep its full width all the way to the event. The
    // damage of this run, 2.5, comes from the statistics instead.
    end->dataSnapshot.bossDamaged = 123456789012;
    end->arenaGameStats.waveReached = 7;
    end->arenaGameStats.bossDamage = 2.5;
    bus->Publish(end);
    auto ended = Sent("arena_secondary_mission_end");
    EXPECT_EQ(ended["arena_name"], R"("spring")");
    EXPECT_EQ(ended["wave_achieved"], "12") << "the holiday arena's record, not the run's statistics";
    EXPECT_EQ(ended["boss_damage"], "2.5");
    EXPECT_EQ(ended["total_boss_damage"], "123456789012");
}

}  // namespace
}  // namespace Kelvo
