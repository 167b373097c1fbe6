#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/events/cycles/PrimaryEventCycleDialog.h"

namespace Kelvo {
namespace {

using Names = std::vector<std::string>;

// The grid lists new heroes at places 0, 2, 4, ... among the others; those the others cannot reach close the list.
TEST(PrimaryEventCycleDialogTest, NewHeroesAlternateWithTheOthersFromTheTop) {
    struct Case {
        Names newHeroes, others, expected;
    };
    const Case cases[] = {
        {{"A", "B"}, {"C", "D", "E"}, {"A", "C", "B", "D", "E"}},
        {{"A"}, {"C", "D"}, {"A", "C", "D"}},
        {{}, {"C", "D"}, {"C", "D"}},
        {{"A", "B", "F"}, {"C"}, {"A", "C", "B", "F"}},
        {{"A", "B"}, {}, {"A", "B"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrimaryEventCycleDialog::InterleaveNewHeroes(c.newHeroes, c.others), c.expected)
            << c.newHeroes.size() << " new, " << c.others.size() << " others";
}

}  // namespace
}  // namespace Kelvo
