/*
 * Checks how a leaderboard place is mapped to a rank and how a rank gets its look. SeasonRanks
 * builds a raw bracket of five ranks, the bracket object is built over it, and the tests ask that
 * object for ranks by place or by index. Order carries the meaning here: the position of a raw row
 * becomes the rank's index, which decides both which rank wins and which look it wears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/assets/ContentIndex.h"
#include "engine/scene/ResourceIndex.h"
#include "game/modes/versus/ranks/PlayerVsPlayerLeaderBoardBracket.h"

namespace {

using Kelvo::RankRaw;
using Kelvo::PVP::PlayerVsPlayerBracketDataRaw;
using Kelvo::PVP::PlayerVsPlayerLeaderBoardBracket;

// Builds three ranks bounded by a fixed place and two bounded by 95, one through `better` and one
// through `below`. The narrow ranks come first because the first match wins: with top 10 ahead of
// top 1, place 1 would land in the wider rank.
PlayerVsPlayerBracketDataRaw SeasonRanks() {
    PlayerVsPlayerBracketDataRaw raw;
    // The pointer to member picks which bound a row gets; its other fields keep their defaults, so
    // a row has one rule.
    const auto rank = [&](int32_t RankRaw::* kind, int32_t value) {
        auto row = Engine::New<RankRaw>();
        (*row).*kind = value;
        raw.soloRanks.push_back(row);
    };
    rank(&RankRaw::top, 1);
    rank(&RankRaw::top, 5);
    rank(&RankRaw::top, 10);
    rank(&RankRaw::better, 95);
    rank(&RankRaw::below, 95);
    return raw;
}

TEST(PlayerVsPlayerLeaderBoardBracketTest, APlaceFallsIntoTheFirstRankThatHoldsIt) {
    const PlayerVsPlayerLeaderBoardBracket bracket(SeasonRanks());
    ASSERT_EQ(bracket.soloRanks().size(), 5u);
    // Place 3 misses top 1 and fits top 5, hence index 1. Read against a field of 1000, place 30
    // is ahead of 97% and meets the 95 bound, while 51 is ahead of 94.9% and drops to index 4.
    // Place 0 stands for a player off the board and also gets the last rank.
    const std::vector<std::pair<int32_t, int32_t>> places{{1, 0}, {3, 1}, {10, 2}, {30, 3}, {51, 4}, {0, 4}};
    for (const auto& [place, index] : places)
        EXPECT_EQ(bracket.GetSoloRank(1000, place)->rankIndex(), index) << "place " << place;
    EXPECT_FALSE(PlayerVsPlayerLeaderBoardBracket(PlayerVsPlayerBracketDataRaw{}).GetSoloRank(1000, 1))
        << "a bracket without ranks has none to give";
}

// The shipped looks go with the ranks in order; a rank past them, and so a player off the board, who takes the
// last rank, wears the last look: no border and the plain plate.
TEST(PlayerVsPlayerLeaderBoardBracketTest, EachRankWearsTheLookOfItsPlaceAndTheLastRanksPastThem) {
    // The look definitions come from content on disk, so the roots must be set before the first
    // look is asked for. They are searched from the running test binary, which makes the result
    // independent of the working directory.
    Engine::ResourceIndex::SetRoots(Engine::ContentIndex::FindRoots(std::filesystem::canonical("/proc/self/exe")));
    auto raw = SeasonRanks();
    auto extra = Engine::New<RankRaw>();
    extra->below = 95;
    // The sixth row has index 5, one beyond the five shipped looks, which is what drives the
    // fallback below.
    raw.soloRanks.push_back(extra);
    const PlayerVsPlayerLeaderBoardBracket bracket(raw);
    ASSERT_EQ(Kelvo::MultiplayerVisualRankDefinition::All().size(), 5u);
    const auto look = [&](size_t index) { return bracket.soloRanks()[index]->look(); };
    EXPECT_EQ(look(0)->rankIconSpriteName, "kelvo-menu-arena-rank-first");
    EXPECT_FALSE(look(0)->borderSpriteName.empty()) << "the first place has its rim";
    EXPECT_EQ(look(5), look(4));
    const auto offBoard = bracket.GetSoloRank(1000, 0)->look();
    EXPECT_TRUE(offBoard->borderSpriteName.empty());
    EXPECT_EQ(offBoard->positionBackgroundSpriteName, "kelvo-menu-arena-rank-position-navy");
}

}  // namespace
