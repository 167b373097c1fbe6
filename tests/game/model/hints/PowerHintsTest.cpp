/*
 * Checks which hero of a mission's line-up the evolve hint names, and when no hint is given. It
 * reuses the hero roster fixture under an alias, so the tests run in a suite of their own. Each
 * test loads a roster before it asks for hints, and squads are set on a CampaignMission.
 */
#include "game/model/heroes/HeroesFixture.h"
#include "game/model/hints/PowerHints.h"
#include "game/modes/campaign/CampaignMission.h"

namespace PowerHintsTests {
using namespace HeroesTests;
using namespace Kelvo;

using PowerHints = HeroesTest;

TEST_F(PowerHints, TheEvolveHintNamesTheEarliestOfTheHeroesWithTheMostCardProgressBelowTheirMaximumTier) {
    // Both heroes are locked, start at tier 1 and own 5 cards, so their progress is equal and the
    // order must decide. Secret's table row comes after Vex's, so its win can't come from the
    // table order.
    cards = {{"Vex", 5}, {"Secret", 5}};
    LoadRoster();
    CampaignMission mission(1, false);
    // Equal progress: the earlier hero of the line-up wins.
    mission.SetSquad(HeroOf("Secret"), HeroOf("Vex"), nullptr);
    ASSERT_EQ(HeroOf("Secret")->cardsProgress(), HeroOf("Vex")->cardsProgress());
    auto hint = EvolveHeroPowerHint::GetHint(PowerHintsManager::LineUpOf(mission));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->hero()->heroId(), "Secret");
    EXPECT_EQ(hint->localizationId(), "ID_EvolveHeroes");

    // A hero at its maximum tier is never named, even with no progress elsewhere.
    cards = {};
    // The roster has to be loaded again for the emptied cards to count. The heroes are then
    // fetched anew for the squad.
    LoadRoster();
    mission.SetSquad(HeroOf("Gray"), HeroOf("Vex"), nullptr);
    ASSERT_TRUE(HeroOf("Gray")->isMaxTier());
    hint = EvolveHeroPowerHint::GetHint(PowerHintsManager::LineUpOf(mission));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->hero()->heroId(), "Vex");
    // With Gray alone there is no candidate left, so the hint is null.
    mission.SetSquad(HeroOf("Gray"), nullptr, nullptr);
    EXPECT_FALSE(EvolveHeroPowerHint::GetHint(PowerHintsManager::LineUpOf(mission)));
}

TEST_F(PowerHints, AnEmptyLineUpGetsNoHints) {
    LoadRoster();
    CampaignMission mission(1, false);
    EXPECT_TRUE(PowerHintsManager::GetHints(mission).empty());
}

}  // namespace PowerHintsTests
