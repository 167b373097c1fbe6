/*
 * Checks whether the current team counts as the auto-filled one. Empty slots are skipped and the
 * remaining heroes are compared as a set, so slot and order do not matter, but a missing or an
 * extra hero does. Two teams without any hero do not count as a match.
 */
#include "game/modes/zones/gui/ZoneTeamSlots.h"

#include <gtest/gtest.h>

#include "game/model/heroes/Hero.h"

namespace KelvoTests {
using namespace Kelvo;

TEST(ZoneTeamSlotsTest, TheTeamIsTheAutoFilledOneOnlyWhenItsFilledSlotsAreExactlyThatTeam) {
    const auto a = Engine::New<Hero>(), b = Engine::New<Hero>(), c = Engine::New<Hero>();
    using Team = ZoneTeamSlots::Team;
    struct Case {
        Team team, autoFill;
        bool expected;
        const char* why;
    };
    const Case cases[] = {
        {{a, b, nullptr}, {a, b}, true, "the same heroes in any slots"},
        {{b, nullptr, a}, {a, b}, true, "order does not matter"},
        {{a, nullptr, nullptr}, {a, b}, false, "a hero of the auto-filled team is missing"},
        {{a, c, nullptr}, {a, b}, false, "a hero outside it"},
        {{nullptr, nullptr, nullptr}, {nullptr}, false, "no usable hero: the empty team still offers the auto-fill"},
        {{a, b, c}, {a, b}, false, "one more hero than the auto-filled team"},
    };
    // Inside the loop c is the case and hides the hero of the same name.
    for (const auto& c : cases) EXPECT_EQ(ZoneTeamSlots::IsAutoFill(c.team, c.autoFill), c.expected) << c.why;
}

}  // namespace KelvoTests
