/*
 * Checks two static decisions of the titan screens: whether a chosen team equals the auto-fill's,
 * and whether a hero counts as having stamina. The first works on bare heroes compared by
 * identity, the second on a hero loaded into a roster and driven through stamina and raid states.
 */
#include <gtest/gtest.h>

#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/modes/titans/gui/TitanHeroSelectOverlayGUI.h"
#include "game/modes/titans/gui/TitanScreen.h"

namespace TitanTests {
using Engine::New;
using Engine::Ref;
using Kelvo::Hero;
using Kelvo::TitanHeroSelectOverlayGUI;
using Kelvo::TitanScreen;

// The auto-fill button gives way to the best-team mark only for the auto-fill's own team.
TEST(TitanScreen, TheBestTeamIsTheAutoFillsWholeListAbsentLeaderIncluded) {
    // `none` stays a null reference; it stands for an empty slot in a team and for a missing
    // leader in the auto-fill's list.
    const Ref<Hero> leader = New<Hero>(), wing = New<Hero>(), other = New<Hero>(), none;
    struct Case {
        std::vector<Ref<Hero>> team, autoFill;
        bool best;
        const char* why;
    };
    // The heroes in the team are counted against the entries of the list, nulls included. With no
    // leader, two heroes face three entries and the team is not the best; a lone leader against a
    // list of one is.
    const Case cases[] = {
        {{leader, wing, other}, {leader, wing, other}, true, "the auto-fill's team"},
        {{wing, leader, other}, {leader, wing, other}, true, "the same heroes in other slots"},
        {{leader, wing, none}, {leader, wing, other}, false, "a wingman taken out"},
        {{none, wing, other}, {none, wing, other}, false, "no leader qualifies: two heroes against three entries"},
        {{leader, none, none}, {leader}, true, "the only hero that qualifies"},
        {{none, none, none}, {none}, false, "nobody qualifies"},
        {{leader, wing, New<Hero>()}, {leader, wing, other}, false, "a hero the auto-fill did not pick"},
    };
    for (const Case& c : cases) EXPECT_EQ(TitanScreen::IsBestTeam(c.team, c.autoFill), c.best) << c.why;
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests with a roster need one
// other than TitanScreen.
class TitanScreenHeroes : public HeroesTests::HeroesTest {};

// A listed hero that cannot fight says why: a raid before fear, fear before nothing.
TEST_F(TitanScreenHeroes, OnlyAHeroOutOfStaminaAndAtHomeIsTurnedAwayAsScared) {
    LoadRoster(R"({"Nolan":{}})");
    const auto nolan = HeroOf("Nolan");
    // Stops here if the roster gave no hero, as the loop below dereferences it.
    ASSERT_TRUE(nolan);
    struct Case {
        bool spent;
        Kelvo::RaidStatus status;
        bool notScared;
        const char* why;
    };
    const Case cases[] = {
        {false, Kelvo::RaidStatus::None, true, "stamina left"},
        {true, Kelvo::RaidStatus::None, false, "no stamina left"},
        {true, Kelvo::RaidStatus::Used, false, "no stamina left, back from a raid"},
        {true, Kelvo::RaidStatus::OnRaid, true, "away on a raid, which explains itself"},
    };
    for (const Case& c : cases) {
        // All cases share one hero, so stamina is refilled first; otherwise a case would inherit
        // the empty stamina of the one before.
        nolan->ResetTitanStamina();
        while (c.spent && nolan->titanStamina() > 0) nolan->SpendTitanStamina();
        nolan->SetHeroRaidStatus(c.status);
        EXPECT_EQ(TitanHeroSelectOverlayGUI::HasStamina(*nolan), c.notScared) << c.why;
    }
}

}  // namespace TitanTests
