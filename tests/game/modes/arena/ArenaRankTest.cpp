/*
 * Checks the rank objects built from a bracket's definition and a set of board callbacks. The
 * callbacks give the number of rows, the player's place and the player's bracket, so a test can
 * pose as any board without a server. Ranks are looked up for a given place, for the player's own
 * place and for a row of a given bracket, and the last test reads a bracket's heroes and
 * checkpoints.
 */
#include "game/modes/arena/ArenaRank.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/modes/arena/ArenaBracket.h"

namespace Kelvo {
namespace {

// One limit per rank is set by the callers; the others stay 0 and do not apply.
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

/// Boards of 1000 rows for brackets 0 and 1, the player on bracket 0 at `ownPosition`; other brackets uncached.
ArenaRank::Context Boards(int32_t ownPosition) {
    // A row count of 0 is how a board that is not cached looks to the ranks. The player has a
    // place on bracket 0 only; elsewhere the place is 0, meaning none.
    auto boards = std::make_shared<ArenaRank::Boards>();
    boards->count = [](int32_t bracket) { return bracket <= 1 ? int64_t{1000} : int64_t{0}; };
    boards->position = [ownPosition](int32_t bracket) { return bracket == 0 ? ownPosition : 0; };
    boards->ownBracket = [] { return 0; };
    return {boards, nullptr, nullptr};
}

// Turns a missing rank into -1, so that the tables below can state "no rank" as a plain number.
int32_t IndexOf(const Engine::Ref<ArenaRank>& rank) { return rank ? rank->rankIndex() : -1; }

TEST(ArenaRankTest, ThePlayersRankIsTheFirstThatTakesItsPlaceAndNoneWithoutAPlace) {
    // The player has no place on these boards, so the lookups below depend only on the count and
    // the place passed to them.
    const auto ranks = ArenaRank::OfBracket(Boards(0), Bracket().get());
    ASSERT_EQ(ranks.size(), 4u);
    EXPECT_TRUE(ArenaRank::OfBracket(Boards(0), nullptr).empty());
    const struct {
        int32_t position;
        int32_t rank;
    } cases[] = {{0, -1}, {-150, -1}, {1, 0}, {2, 1}, {5, 1}, {6, 2}, {50, 2}, {100, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(IndexOf(ArenaRank::FirstHolding(ranks, 1000, c.position)), c.rank) << c.position;
    // The same table again by the other route: the place now comes from the player's own board
    // through the context, and no place is passed to the lookup.
    for (const auto& c : cases) {
        const auto current = ArenaRank::FirstCurrent(ArenaRank::OfBracket(Boards(c.position), Bracket().get()));
        EXPECT_EQ(IndexOf(current), c.rank) << "the player at " << c.position;
    }
}

TEST(ArenaRankTest, NoRankIsThePlayersWhileThePlayersBoardIsNotCached) {
    auto context = Boards(7);
    // Copies the callbacks and replaces two of them, so the player's bracket stays 0. On the
    // cached board place 7 would hold the third rank; here no rank may claim the player, not even
    // the last one, which takes any place left over.
    auto uncached = std::make_shared<ArenaRank::Boards>(*context.boards);
    uncached->count = [](int32_t) { return int64_t{0}; };
    uncached->position = [](int32_t) { return 0; };
    context.boards = uncached;
    for (const auto& rank : ArenaRank::OfBracket(context, Bracket().get())) EXPECT_FALSE(rank->isCurrent());
}

TEST(ArenaRankTest, ARowIsRankedOnItsOwnBracketsBoard) {
    auto other = Engine::New<ArenaBracketDataRaw>();
    other->ranks = {Rank(3, 0, 0), Rank(0, 0, 100)};
    // The third bracket has the same ranks as the first, but its number, 2, has no cached board.
    // Any difference between the two comes from the row count: place 50 is the third rank among
    // 1000 rows and the last rank among 0.
    const auto brackets = ArenaBracket::Of(Boards(0), {Bracket(), other, Bracket()});
    ASSERT_EQ(brackets.size(), 3u);
    EXPECT_EQ(IndexOf(brackets[0]->RankAt(3)), 1);
    EXPECT_EQ(IndexOf(brackets[1]->RankAt(3)), 0) << "the row's own bracket's ranks";
    EXPECT_EQ(IndexOf(brackets[2]->RankAt(1)), 0) << "an uncached board keeps its top places";
    EXPECT_EQ(IndexOf(brackets[2]->RankAt(50)), 3) << "and puts every other place below";
}

TEST(ArenaRankTest, ABracketReadsItsHeroesAndCheckpointsFromItsDefinition) {
    // A known id is read into its value, while an unknown one such as "nonsense" must come out as
    // None rather than fail.
    auto raw = Bracket();
    raw->elementId = "Toxic";
    raw->factionId = "Agents";
    raw->classId = "nonsense";
    // Two reward lists, even empty ones, make two checkpoints, at waves 5 and 10; wave 0 is added
    // in front of them.
    raw->checkPointsRewards = {{}, {}};
    const ArenaBracket bracket(Boards(0), 0, raw);
    EXPECT_EQ(bracket.element(), ElementType::Toxic);
    EXPECT_EQ(bracket.faction(), Faction::Agents);
    EXPECT_EQ(bracket.weaponType(), WeaponType::None);
    std::vector<int32_t> waves;
    for (const auto& checkpoint : bracket.checkPointRewards()) waves.push_back(checkpoint.waveNumber);
    EXPECT_EQ(waves, (std::vector<int32_t>{0, 5, 10})) << "the start of the arena, then every five waves";
}

}  // namespace
}  // namespace Kelvo
