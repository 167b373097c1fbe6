/*
 * Checks that a squad built from hero ids follows the order of those ids, not of the unlocked
 * list, and skips ids without an unlocked hero.
 */
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/model/heroes/HeroesFixture.h"

namespace HeroesTests {

TEST_F(HeroesTest, AnArenaSquadKeepsItsOrderAndPassesOverIdsTheProfileLacks) {
    LoadRoster();
    const std::vector<Ref<Hero>> unlocked{HeroOf("Nolan"), HeroOf("Kara"), HeroOf("Gray")};
    EXPECT_EQ(Ids(PlayerProfileDialog::Squad(unlocked, {"Gray", "Secret", "Nobody", "Nolan"})),
              (std::vector<std::string>{"Gray", "Nolan"}));
    EXPECT_TRUE(PlayerProfileDialog::Squad(unlocked, {}).empty());
}

}  // namespace HeroesTests
