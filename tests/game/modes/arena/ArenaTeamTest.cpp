/*
 * Checks the team the arena picks by itself from a loaded roster, with and without a class asked
 * for by the bracket. A manager is built around the fixture's heroes, makes a mission from the
 * day's only bracket and then fills that mission's three places.
 */
#include "../../model/heroes/HeroesFixture.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/modes/arena/ArenaManager.h"

namespace HeroesTests {

/// The day's arena with one bracket on its street, asking for the leader's weapon class.
Ref<ArenaManager> ArenaAsking(const Ref<HeroManager>& heroes, const char* classId) {
    auto arena = New<ArenaManager>();
    // Of all the manager's services only the heroes are given, as the automatic team is chosen
    // from them.
    arena->Construct(nullptr, nullptr, {}, {}, {}, {}, {}, {}, {heroes});
    auto day = New<ArenaDataRaw>();
    auto bracket = New<ArenaBracketDataRaw>();
    bracket->levelName = "arenaStreet";
    bracket->levelNumber = 1;
    bracket->wavesCount = 10;
    bracket->classId = classId;
    day->brackets.push_back(bracket);
    arena->data()->LoadDefinition(day);
    return arena;
}

TEST_F(HeroesTest, TheArenaTeamIsOfTheBracketsClassAndLeavesEmptyThePlacesNoHeroFits) {
    LoadRoster(
        R"({"Nolan":{"power":50,"unlocked":true},"Kara":{"power":80,"unlocked":true},"Vex":{"power":80,"unlocked":true},
                    "Gray":{"power":80,"unlocked":true}})");
    // With no class asked, the three heroes of power 80 fill the places and Nolan, at 50, is left
    // out. When Shotgun is asked only Kara fits, and both wingmen's places stay empty, shown as
    // "-", instead of taking a hero of another class.
    const struct {
        const char* classId;
        std::vector<std::string> team;
    } cases[] = {{"", {"Kara", "Vex", "Gray"}}, {"Shotgun", {"Kara", "-", "-"}}};
    for (const auto& c : cases) {
        const auto arena = ArenaAsking(manager, c.classId);
        const auto mission = arena->CreateMission({});
        ASSERT_TRUE(mission) << c.classId;
        arena->SetAutoHeroes(*mission);
        EXPECT_EQ(Ids({mission->leader(), mission->wingMan1(), mission->wingMan2()}), c.team)
            << c.classId << ": the wingmen are of the leader's class too";
    }
}

}  // namespace HeroesTests
