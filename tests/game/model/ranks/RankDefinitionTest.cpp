/*
 * Builds a chain of rank definitions from table rows and checks which places each rank holds, how
 * it is named and what is logged when the rows are out of order. Each definition is made with the
 * one before it, because a top rank starts where the previous top ended. Disorder does not stop
 * the building: the ranks still come out, and the log tells what was wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/FrameworkFixture.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/RankRaw.h"

namespace Kelvo {
namespace {

using Engine::Ref;

// The helpers below set one of the three numbers and leave the others at 0; the number that is set
// decides the rank's kind.
RankRaw Row(int32_t top, int32_t better, int32_t below) {
    RankRaw row;
    row.top = top;
    row.better = better;
    row.below = below;
    return row;
}
RankRaw Top(int32_t top) { return Row(top, 0, 0); }
RankRaw Better(int32_t better) { return Row(0, better, 0); }
RankRaw Below(int32_t below) { return Row(0, 0, below); }

std::vector<Ref<RankDefinition>> Ranks(const std::vector<RankRaw>& rows) {
    std::vector<Ref<RankDefinition>> ranks;
    for (const RankRaw& row : rows)
        ranks.push_back(RankDefinition::GetDefinition(row, ranks.empty() ? nullptr : ranks.back().get()));
    return ranks;
}

/// Writes the translation id with its arguments, so that a test sees both.
class EchoLocalization : public Tarnwick::Core::ITimeLocalization {
public:
    std::string LocalizeFormat(std::string_view id, std::span<const Tarnwick::Core::FormatArg> args) const override {
        std::string text(id);
        // std::get throws when the argument holds another type, so the tests using this class also
        // require that bounds arrive as text already formatted.
        for (const auto& arg : args) text += " " + std::string(std::get<std::string_view>(arg.value()));
        return text;
    }
    std::string currentLanguageName() const override { return "en"; }
};

class RankDefinitionTest : public FrameworkTests::FrameworkTest {};

TEST_F(RankDefinitionTest, TheUsualTableGivesTopsThenTheBestShareThenEverybodyElse) {
    const auto ranks = Ranks({Top(1), Top(5), Top(10), Better(95), Below(95)});
    const std::vector<std::string> names = {"top rank 1-1", "top rank 2-5", "top rank 6-10", "better rank 95",
                                            "bellow rank 95"};
    for (size_t i = 0; i < ranks.size(); ++i) EXPECT_EQ(ranks[i]->ToString(), names[i]);
    EXPECT_EQ(CountLines("should not"), 0u);

    struct Case {
        int64_t count;
        int32_t position;
        std::vector<bool> in;  // for each rank
    };
    // Kinds overlap: place 1 of 400 is in the first top rank and in the best share as well, so a
    // true answer does not single out one rank. With 19 players the share is floor(0.05 * 19) = 0,
    // so place 1 falls to the last rank. Place 0 belongs to none.
    const std::vector<Case> cases = {
        {400, 1, {true, false, false, true, false}},
        {400, 5, {false, true, false, true, false}},
        {400, 20, {false, false, false, true, false}},  // L = floor(0.05 * 400) = 20
        {400, 21, {false, false, false, false, true}},
        {19, 1, {true, false, false, false, true}},  // L = 0: the best share holds nobody
        {400, 0, {false, false, false, false, false}},
        {0, 1, {true, false, false, false, true}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < ranks.size(); ++i)
            EXPECT_EQ(ranks[i]->IsCorrectRank(c.count, c.position), c.in[i])
                << ranks[i]->ToString() << " at " << c.position << " of " << c.count;
}

TEST_F(RankDefinitionTest, RowsOutOfOrderStillGiveRanksAndLogTheDisorder) {
    const auto first = Ranks({Top(3)});
    EXPECT_FALSE(first[0]->IsCorrectRank(10, 1)) << "a first top of 3 holds place 3 alone";
    EXPECT_TRUE(first[0]->IsCorrectRank(10, 3));

    const auto falling = Ranks({Top(5), Top(3)});
    // The second rank starts after the first one's top, at 6, and ends at its own 3. No place
    // satisfies both bounds, so it stays in the list but matches nobody.
    EXPECT_EQ(falling[1]->ToString(), "top rank 6-3");
    EXPECT_FALSE(falling[1]->IsCorrectRank(10, 4));
    EXPECT_EQ(CountLines("After \"top rank 5-5\" there should not be \"top rank 6-3\""), 1u);

    // The built ranks are dropped, since the log is what matters here. Each pair triggers a
    // different phrase, so lines logged by earlier pairs do not disturb the counts.
    Ranks({Better(90), Better(95)});
    EXPECT_EQ(CountLines("(smaller percent)"), 1u);
    Ranks({Better(90), Below(95)});
    EXPECT_EQ(CountLines("(different percent)"), 1u);
    // A below rank takes everybody left, so it has to be the last row.
    Ranks({Below(95), Top(1)});
    EXPECT_EQ(CountLines("there should not be any rank"), 1u);
}

TEST_F(RankDefinitionTest, NamesFormatTheirBounds) {
    const EchoLocalization localization;
    const auto ranks = Ranks({Top(1), Top(1000), Better(90), Below(90)});
    // A rank of a single place uses the id with one number; a wider one uses the id with both
    // ends.
    EXPECT_EQ(ranks[0]->GetRankName(localization), "ID_RankTopX 1");
    EXPECT_EQ(ranks[1]->GetRankName(localization), "ID_RankTopXY 2 " + Tarnwick::Core::NumberFormatting::Format(1000));
    EXPECT_EQ(ranks[2]->GetRankName(localization), "ID_RankBetterX 90%");
    EXPECT_EQ(ranks[3]->GetRankName(localization), "ID_RankBelowX 90%");
}

}  // namespace
}  // namespace Kelvo
