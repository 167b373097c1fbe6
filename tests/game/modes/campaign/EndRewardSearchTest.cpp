#include <gtest/gtest.h>

#include "game/menu/shortcuts/SearchForItem.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"

namespace HeroesTests {
namespace {

using Progress = EndRewardGUI::SearchProgress;

TEST_F(HeroesTest, AnEndRewardTileCountsTheSearchedHerosCardsTowardWhatItsNextStepNeeds) {
    cards = {{"Vex", 15}, {"Kara", 7}};
    LoadRoster(R"({"Kara":{"tier":2,"unlck":1},"Nolan":{"tier":9}})");
    struct Case {
        std::string hero;
        int32_t pending;
        int32_t cards, target;
    };
    // Vex is locked and needs 10 to unlock; Kara needs 40 for her third tier; Nolan, at his last tier, would need
    // his ascension's ratio, and he has no ascension here.
    const Case cases[] = {{"Vex", 3, 18, 10}, {"Kara", 5, 12, 40}, {"Nolan", 2, 2, -1}};
    for (const Case& c : cases) {
        const Progress progress =
            EndRewardGUI::ProgressOf(SearchForHeroCard("card_" + c.hero, HeroOf(c.hero)), c.pending);
        EXPECT_EQ(progress.cards, c.cards) << c.hero;
        EXPECT_EQ(progress.target, c.target) << c.hero;
    }
    EXPECT_EQ(EndRewardGUI::ProgressOf(SearchForItem("card_x"), 4).target, -1) << "a search of no known kind";
    EXPECT_EQ(EndRewardGUI::ProgressOf(SearchForHeroCard("card_x", {}), 4).target, -1) << "a search without its hero";
}

}  // namespace
}  // namespace HeroesTests
