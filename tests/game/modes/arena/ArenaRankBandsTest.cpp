/*
 * Checks which band of a bracket's ranks a leaderboard place falls into, first on a list of bands
 * and then by bracket number. Bands are tried in order and the first match wins; -1 stands for no
 * band.
 */
#include "game/modes/arena/ArenaRankBands.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/RankRaw.h"

namespace Kelvo {
namespace {

// Each rank built here sets just one of the three limits and leaves the others at 0, which means
// that limit does not apply.
Engine::Ref<RankRaw> Rank(int32_t top, int32_t better, int32_t below) {
    auto raw = Engine::New<RankRaw>();
    raw->top = top;
    raw->better = better;
    raw->below = below;
    return raw;
}

Engine::Ref<ArenaBracketDataRaw> Bracket() {
    auto bracket = Engine::New<ArenaBracketDataRaw>();
    bracket->ranks = {Rank(1, 0, 0), Rank(5, 0, 0), Rank(0, 95, 0), Rank(0, 0, 95)};
    return bracket;
}

TEST(ArenaRankBandsTest, ThePlayersBandIsTheFirstThatTakesItsPlaceAndNoneWithoutAPlace) {
    const auto bands = ArenaRankBands::Of(Bracket().get());
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_TRUE(ArenaRankBands::Of(nullptr).empty());
    // On a board of 1000, place 50 has 950 rows behind it, 95 percent, and still takes band 2;
    // place 100 has 900 behind it and drops to band 3. Place 2 misses the top 1 and lands in the
    // top 5. Zero and negative places have no band.
    const struct {
        int32_t position;
        int32_t band;
    } cases[] = {{0, -1}, {-150, -1}, {1, 0}, {2, 1}, {5, 1}, {6, 2}, {50, 2}, {100, 3}};
    for (const auto& c : cases) EXPECT_EQ(ArenaRankBands::BandOf(bands, 1000, c.position), c.band) << c.position;
}

TEST(ArenaRankBandsTest, ARowIsBandedOnItsOwnBracketsBoardAndNotOutsideTheArenasBrackets) {
    auto top = Bracket();
    auto other = Engine::New<ArenaBracketDataRaw>();
    other->ranks = {Rank(3, 0, 0), Rank(0, 0, 100)};
    // A position in this list is the bracket number. Place 3 is past the first bracket's top 1, so
    // band 1, but within the second one's top 3, so band 0.
    const ArenaRankBands::Brackets brackets = {top, other};
    EXPECT_EQ(ArenaRankBands::BandOf(&brackets, 0, 1000, 3), 1);
    EXPECT_EQ(ArenaRankBands::BandOf(&brackets, 1, 1000, 3), 0) << "the row's own bracket's ranks";
    EXPECT_EQ(ArenaRankBands::BandOf(&brackets, 0, 0, 1), 0) << "an uncached board keeps its top places";
    EXPECT_EQ(ArenaRankBands::BandOf(&brackets, 2, 1000, 1), -1) << "a bracket past the arena's";
    EXPECT_EQ(ArenaRankBands::BandOf(&brackets, -1, 1000, 1), -1);
    EXPECT_EQ(ArenaRankBands::BandOf(nullptr, 0, 1000, 1), -1) << "between arenas";
    EXPECT_EQ(ArenaRankBands::LookOf(nullptr, 0, 1000, 1), nullptr);
}

}  // namespace
}  // namespace Kelvo
