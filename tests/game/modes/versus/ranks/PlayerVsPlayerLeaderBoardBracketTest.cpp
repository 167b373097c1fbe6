#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/modes/versus/ranks/PlayerVsPlayerLeaderBoardBracket.h"

namespace {

using Kelvo::RankRaw;
using Kelvo::PVP::PlayerVsPlayerBracketDataRaw;
using Kelvo::PVP::PlayerVsPlayerLeaderBoardBracket;

TEST(PlayerVsPlayerLeaderBoardBracketTest, APlaceFallsIntoTheFirstRankThatHoldsIt) {
    PlayerVsPlayerBracketDataRaw raw;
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
    const PlayerVsPlayerLeaderBoardBracket bracket(raw);
    ASSERT_EQ(bracket.soloRanks().size(), 5u);
    const std::vector<std::pair<int32_t, int32_t>> places{{1, 0}, {3, 1}, {10, 2}, {30, 3}, {51, 4}, {0, 4}};
    for (const auto& [place, index] : places)
        EXPECT_EQ(bracket.GetSoloRank(1000, place)->rankIndex(), index) << "place " << place;
    EXPECT_FALSE(PlayerVsPlayerLeaderBoardBracket(PlayerVsPlayerBracketDataRaw{}).GetSoloRank(1000, 1))
        << "a bracket without ranks has none to give";
}

}  // namespace
