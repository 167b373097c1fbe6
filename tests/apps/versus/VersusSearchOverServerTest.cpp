/*
 * Searches for a versus opponent with the program signed in to the local game server, and checks
 * what the search sets up around it: the screen's wake request, the data shown to the opponent,
 * the day's mission and the remembered team. Set-up signs in, waits for the heroes and hands three
 * of them to the versus manager, since a search uses the team set before it. The last test
 * restarts the program, and so has to fetch the manager and choose its team again.
 */
#include <gtest/gtest.h>

#include "../OverServerFixture.h"
#include "framework/core/assets/ScreenTools.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/lobby/PlayerVsPlayerLobbyManager.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/login/PlayerManager.h"

namespace VersusTests {
using namespace Kelvo;
using Engine::Ref;
using Tarnwick::Core::ScreenTools;

/// The shipped program signed in to the local game server, searching for a versus opponent with three heroes.
class VersusSearchOverServerTest : public OverServerTests::OverServerTest {
protected:
    void SetUp() override {
        OverServerTest::SetUp();
        // A fatal failure inside a helper only leaves the helper; the wrapper makes it end the
        // set-up as well.
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        // The hero manager may not exist yet on the first rounds of the wait, hence the null
        // check. GetHero below needs the heroes to be created.
        ASSERT_TRUE(RunUntil([this] { return heroes() && heroes()->heroesAreCreated(); }));
        versus = Manager<PVP::PlayerVsPlayerManager>("Missions");
        ASSERT_TRUE(versus);
        for (const char* id : {"Kara", "Nolan", "Gray"}) team.push_back(heroes()->GetHero(id));
        versus->SetHeroes(team);
    }
    // This and room() look the manager up at each call, so they stay right after a restart, unlike
    // the versus and team fields.
    Ref<HeroManager> heroes() const { return Manager<HeroManager>("Heroes"); }
    Ref<PVP::PlayerVsPlayerRoomManager> room() const { return Manager<PVP::PlayerVsPlayerRoomManager>("Missions"); }

    Ref<PVP::PlayerVsPlayerManager> versus;
    std::vector<Ref<Hero>> team;
};

TEST_F(VersusSearchOverServerTest, TheScreenStaysAwakeFromTheSearchUntilItIsClosed) {
    // The count is compared with its value before the search, since other requests may already be
    // open.
    const size_t before = ScreenTools::requestCount();
    versus->SearchForOpponent(false);
    EXPECT_EQ(ScreenTools::requestCount(), before + 1);
    versus->QuitSearching();
    EXPECT_EQ(ScreenTools::requestCount(), before) << "a closed search let the screen sleep no more";
}

TEST_F(VersusSearchOverServerTest, TheOpponentSeesThePlayersPortraitIdSeedAndHeroes) {
    versus->SearchForOpponent(false);
    ASSERT_TRUE(room());
    const auto& shown = room()->localPlayerProgress()->data();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->heroId, playerManager()->portraitsData()->selectedPortraitId()) << "the portrait, no match hero";
    EXPECT_EQ(shown->playerID, playerManager()->data()->playerId());
    EXPECT_EQ(shown->randomSeed, Manager<PVP::PlayerVsPlayerLobbyManager>("Missions")->seed());
    // A fatal check, because the loop below indexes the shown heroes by the team's size. The order
    // of the heroes has to match too.
    ASSERT_EQ(shown->heroes.size(), team.size());
    for (size_t i = 0; i < team.size(); ++i) {
        EXPECT_EQ(shown->heroes[i]->heroId, team[i]->heroId());
        EXPECT_EQ(shown->heroes[i]->heroAscension, team[i]->ascensionBoughtIndex());
    }
    versus->QuitSearching();
}

TEST_F(VersusSearchOverServerTest, TheDaysMissionIsOfItsEnvironmentAndLeaderKindOrElseTheFirst) {
    // A day's environment and leader type, with the id of the mission they must lead to: Forest
    // and Sniper give 202, while Forest and Assault match none and fall back to 201.
    const struct {
        const char* environment;
        const char* leaderType;
        int32_t missionId;
    } cases[] = {
        {"Forest", "Sniper", 202},
        {"TrainYard", "LMG", 204},
        {"Suburbs", "Shotgun", 203},
        // No forest mission asks for an assault rifle: the first mission is played, with an error.
        {"Forest", "Assault", 201},
    };
    // The test's days name no brackets: the data makes its own.
    allowed.insert(allowed.end(),
                   {"No brackets send from server", "Can not find mission with env Forest & AssaultRifle"});
    for (const auto& each : cases) {
        auto day = Engine::New<PVP::PlayerVsPlayerDefinitionDataRaw>();
        day->environment = each.environment;
        day->leaderType = each.leaderType;
        // Each load replaces the day of the case before, so one manager serves them all. Despite
        // its name, GetRandomMission must then give a fixed mission for that day.
        versus->data()->LoadDefinition(day);
        const auto mission = versus->GetRandomMission();
        ASSERT_TRUE(mission) << each.environment;
        EXPECT_EQ(mission->missionId(), each.missionId) << each.environment << " " << each.leaderType;
        EXPECT_EQ(versus->missionRow(), mission) << "outside a search the lobby shows the day's mission";
    }
    // Looking up by id does not depend on the day: the last one loaded was a Forest day, yet 203
    // is still found with its Suburbs environment.
    ASSERT_TRUE(versus->GetMission(203));
    EXPECT_EQ(versus->GetMission(203)->environment(), "Suburbs");
    EXPECT_FALSE(versus->GetMission(999)) << "a lobby naming a mission this game lacks finds none";
}

TEST_F(VersusSearchOverServerTest, TheLastTeamComesBackOnlyWhileEveryHeroOfItCanPlay) {
    EXPECT_TRUE(versus->GetPreviousHeroes().empty()) << "no match yet";
    // The server starts a match only with heroes the player has: a third one joins the two of a new player.
    Give("heroes", [](Engine::Json& record) {
        Engine::Json vex = Engine::Json::Object();
        vex["unlck"] = 1;
        vex["tier"] = 1;
        record["heroes"]["Vex"] = std::move(vex);
    });
    // Started again, the new player's first tutorial mission plays, without the atlases of the built game: the
    // versus match waits its turn behind it, which is all the team's memory needs.
    allowed.insert(allowed.end(), {"Another mission is already active", "no atlas has the sprite"});
    ASSERT_NO_FATAL_FAILURE(Restart());
    // The manager and heroes kept from set-up belong to the run before the restart, so both fields
    // are filled anew.
    versus = Manager<PVP::PlayerVsPlayerManager>("Missions");
    team.clear();
    // Takes the first three unlocked heroes in the order of the visible ones, instead of the ids
    // named in set-up, which were picked without asking whether the player has them.
    for (const auto& hero : heroes()->visibleHeroes())
        if (!hero->isLockedHero() && team.size() < 3) team.push_back(hero);
    // Fewer than three would mean the hero given above did not arrive, and team[1] is used further
    // down.
    ASSERT_EQ(team.size(), 3u);
    versus->SetHeroes(team);
    versus->SearchForOpponent(false);
    // The task's result is dropped; the wait below watches for its effect, the remembered team.
    versus->AssignBotNow().Forget();
    ASSERT_TRUE(RunUntil([this] { return !versus->GetPreviousHeroes().empty(); })) << "the bot's match starts";
    EXPECT_EQ(versus->GetPreviousHeroes(), team);
    // One hero on a raid must empty the whole answer, not shorten it to the other two.
    team[1]->SetHeroRaidStatus(RaidStatus::OnRaid);
    EXPECT_TRUE(versus->GetPreviousHeroes().empty()) << "a wingman away on a raid";
    // The team returns without a new match, so its memory outlasts the raid and the heroes' status
    // is judged at each call.
    team[1]->SetHeroRaidStatus(RaidStatus::None);
    EXPECT_EQ(versus->GetPreviousHeroes(), team);
}

}  // namespace VersusTests
