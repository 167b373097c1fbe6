#include "game/model/heroes/HeroesFixture.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRelevantHeroesDialog.h"

namespace HeroesTests {

using Kelvo::AlliancePowerFightRelevantHeroesDialog;

// The theme's heroes the player has or can unlock with the cards he holds go above; only the ones out of reach are
// listed as locked.
TEST_F(HeroesTest, ThePowerFightsHeroesAboveAreTheOnesOwnedOrUnlockableNow) {
    cards = {{"Vex", 15}};
    LoadRoster(R"({"Kara":{"unlck":1}})");
    const auto lists =
        AlliancePowerFightRelevantHeroesDialog::Split({HeroOf("Gray"), HeroOf("Vex"), nullptr, HeroOf("Kara")});
    const auto ids = [](const std::vector<Ref<Hero>>& heroes) {
        std::vector<std::string> names;
        for (const auto& hero : heroes) names.push_back(hero->heroId());
        return names;
    };
    auto owned = ids(lists.owned);
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (std::vector<std::string>{"Kara", "Vex"})) << "Vex has the cards to unlock now";
    EXPECT_EQ(ids(lists.locked), std::vector<std::string>{"Gray"});
    for (size_t i = 1; i < lists.owned.size(); ++i)
        EXPECT_GE(lists.owned[i - 1]->totalPower(), lists.owned[i]->totalPower()) << "strongest first";
}

}  // namespace HeroesTests
