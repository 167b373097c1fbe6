/*
 * Checks the weighted draws and the pool filter used to generate bots. Weights are laid end to end
 * as entries with a `from` and a `to`, and a draw selects the entry whose span it falls in. The
 * filters are run over small pools where both variants must leave the same elements in the same
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/modes/versus/bots/BotGenerator.h"

namespace {

using Kelvo::PVP::BotGenerator;

// The weight is 10 minus 3 for each level of distance: 10, 7, 4, 1. At distance 4 it would be -2,
// so levels 1 and 9 get no entry. The own level comes first, then the lower ones, then the higher
// ones, which gives 10 + 2 * (7 + 4 + 1) = 34.
TEST(BotGeneratorTest, TeamLevelsAroundThePlayersWeighLessTheFurtherTheyLie) {
    BotGenerator::Tuning tuning;
    tuning.levelBaseWeight = 10;
    tuning.levelWeightDecrease = 3;
    tuning.levelWeightMinimum = 0;
    const auto entries = BotGenerator::TeamLevelEntries(5, 1, 60, tuning);
    std::vector<std::vector<int32_t>> found;
    for (const auto& entry : entries) found.push_back({entry.value, entry.from, entry.to});
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{
                         {5, 0, 10}, {4, 10, 17}, {3, 17, 21}, {2, 21, 22}, {6, 22, 29}, {7, 29, 33}, {8, 33, 34}}));
    EXPECT_EQ(BotGenerator::Total(entries), 34);
    EXPECT_EQ(BotGenerator::Pick(entries, 10), 5) << "a draw on a border belongs to the earlier entry";
    EXPECT_EQ(BotGenerator::Pick(entries, 11), 4);
    EXPECT_EQ(BotGenerator::TeamLevelEntries(1, 1, 1, tuning).size(), 1u) << "no level below the lowest or above";
}

// The index of a weight is the VIP level. Draw 0 is expected to give level 0 despite its weight of
// 0, because a border belongs to the earlier entry; 1 to 5 give level 1 and 6 upwards level 2.
TEST(BotGeneratorTest, VipLevelsFollowTheirWeights) {
    const auto entries = BotGenerator::VipEntries({0, 5, 5});
    const std::vector<std::pair<int32_t, int32_t>> draws{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {9, 2}};
    for (const auto& [draw, level] : draws) EXPECT_EQ(BotGenerator::Pick(entries, draw), level) << draw;
    for (int32_t draw = 0; draw < 10; ++draw) EXPECT_EQ(BotGenerator::Pick(BotGenerator::VipEntries({10}), draw), 0);
    EXPECT_EQ(BotGenerator::Pick({}, 3), 0);
}

TEST(BotGeneratorTest, AFilterNarrowsThePoolButNeverEmptiesIt) {
    // `drop` returns true for elements to remove, `left` is compared in order, and `used` is the
    // result expected from `WhereNonEmpty` only.
    struct Case {
        std::vector<std::string> pool;
        std::function<bool(const std::string&)> drop;
        std::vector<std::string> left;
        bool used;
        const char* why;
    };
    const auto all = [](const std::string&) { return true; };
    // The order of removal shows in the first case. Swapping from the front would turn a, b, c
    // into c, b and then b, whereas a has to be the one that stays.
    const std::vector<Case> cases{
        {{"a", "b", "c"}, all, {"a"}, true, "all match: the first stays"},
        {{"a", "b", "c"},
         [](const std::string& hero) { return hero != "b"; },
         {"b"},
         true,
         "the one that does not match"},
        {{"a", "b", "c"},
         [](const std::string& hero) { return hero == "a"; },
         {"c", "b"},
         true,
         "the last fills the gap"},
        {{"a", "b"},
         [](const std::string&) { return false; },
         {"a", "b"},
         false,
         "none match: the filter was not used"},
        {{"a"}, all, {"a"}, false, "one is never dropped"},
        {{}, all, {}, false, "an empty pool stays empty"},
    };
    for (const Case& c : cases) {
        auto pool = c.pool;
        BotGenerator::TrySwapAndRemoveWhere(pool, c.drop);
        EXPECT_EQ(pool, c.left) << c.why;
        auto narrowed = c.pool;
        EXPECT_EQ(BotGenerator::WhereNonEmpty(narrowed, c.drop), c.used) << c.why;
        EXPECT_EQ(narrowed, c.left) << c.why;
    }
}

}  // namespace
