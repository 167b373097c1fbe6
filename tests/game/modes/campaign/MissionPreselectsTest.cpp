/*
 * Saves a leader and two wing men under one mission and difficulty and reads the team back as hero
 * ids, one table case after another on the same component.
 */
#include <gtest/gtest.h>

#include "game/model/heroes/HeroesFixture.h"
#include "game/modes/campaign/MissionPreselects.h"

namespace HeroesTests {

namespace {

using Difficulty = Kelvo::CampaignMissionBase::Difficulty;

TEST_F(HeroesTest, APreselectKeepsEachHeroInItsSlotPerMissionAndDifficulty) {
    LoadRoster();
    auto preselects = sceneObject->AddComponent<Kelvo::MissionPreselects>();
    preselects->Construct({manager});
    const Ref<Hero> none;
    struct Case {
        const char* what;
        Ref<Hero> leader, wingMan1, wingMan2;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a full team", HeroOf("Nolan"), HeroOf("Kara"), HeroOf("Vex"), {"Nolan", "Kara", "Vex"}},
        {"an empty first wing-man slot stays empty", HeroOf("Nolan"), none, HeroOf("Vex"), {"Nolan", "-", "Vex"}},
        {"a leader alone", HeroOf("Nolan"), none, none, {"Nolan"}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the one before, so a lone leader must also clear the wing men. An
        // empty slot before a filled one reads back as "-", empty slots at the end as nothing.
        preselects->SavePreselect(7, c.leader, c.wingMan1, c.wingMan2, Difficulty::Normal);
        EXPECT_EQ(Ids(preselects->GetPreselect(7, Difficulty::Normal)), c.expected) << c.what;
        EXPECT_TRUE(preselects->HasPreselectForMission(7, Difficulty::Normal)) << c.what;
    }
    // Saving for Normal must not leak into Hard for the same mission.
    EXPECT_FALSE(preselects->HasPreselectForMission(7, Difficulty::Hard));
    EXPECT_TRUE(preselects->GetPreselect(7, Difficulty::Hard).empty());
}

}  // namespace

}  // namespace HeroesTests
