#include <gtest/gtest.h>

#include "../OverServerFixture.h"
#include "framework/core/assets/ScreenTools.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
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
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        ASSERT_TRUE(RunUntil([this] { return heroes() && heroes()->heroesAreCreated(); }));
        versus = Manager<PVP::PlayerVsPlayerManager>("Missions");
        ASSERT_TRUE(versus);
        for (const char* id : {"Kara", "Nolan", "Gray"}) team.push_back(heroes()->GetHero(id));
        versus->SetHeroes(team);
    }
    Ref<HeroManager> heroes() const { return Manager<HeroManager>("Heroes"); }
    Ref<PVP::PlayerVsPlayerRoomManager> room() const { return Manager<PVP::PlayerVsPlayerRoomManager>("Missions"); }

    Ref<PVP::PlayerVsPlayerManager> versus;
    std::vector<Ref<Hero>> team;
};

TEST_F(VersusSearchOverServerTest, TheScreenStaysAwakeFromTheSearchUntilItIsClosed) {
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
    ASSERT_EQ(shown->heroes.size(), team.size());
    for (size_t i = 0; i < team.size(); ++i) {
        EXPECT_EQ(shown->heroes[i]->heroId, team[i]->heroId());
        EXPECT_EQ(shown->heroes[i]->heroAscension, team[i]->ascensionBoughtIndex());
    }
    versus->QuitSearching();
}

}  // namespace VersusTests
