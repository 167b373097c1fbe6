/*
 * Pins down which rank may promote, demote or kick which other rank. The calls are static, so the
 * tests need no alliance or player: they pass two ranks and a flag for acting on oneself, and
 * compare the answers with a table.
 */
#include <gtest/gtest.h>

#include "game/social/alliances/model/AllianceMemberRights.h"

namespace AllianceTests {
using Kelvo::Alliances::AllianceMemberRights;
using Kelvo::Alliances::AllianceRank;

struct RightsCase {
    AllianceRank own;
    AllianceRank target;
    bool promote;
    bool demote;
    bool kick;
};

// Every pair of ranks, as the member card offers its three actions.
TEST(AllianceMemberRights, OffersWhatTheViewersRankAllows) {
    using R = AllianceRank;
    // A kick needs a rank strictly above the target's. Promotion is tighter: a deputy lifts a
    // member but not an officer, while a leader may lift even a deputy. A member has no lower rank
    // to be demoted to.
    const RightsCase cases[] = {
        {R::Member, R::Member, false, false, false},   {R::Officer, R::Member, false, false, true},
        {R::Officer, R::Officer, false, false, false}, {R::Deputy, R::Member, true, false, true},
        {R::Deputy, R::Officer, false, true, true},    {R::Deputy, R::Deputy, false, false, false},
        {R::Leader, R::Member, true, false, true},     {R::Leader, R::Officer, true, true, true},
        {R::Leader, R::Deputy, true, true, true},      {R::Officer, R::Leader, false, false, false},
        {R::Deputy, R::Leader, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.own) << " on " << static_cast<int>(c.target));
        EXPECT_EQ(AllianceMemberRights::CanPromote(c.own, c.target, false), c.promote);
        EXPECT_EQ(AllianceMemberRights::CanDemote(c.own, c.target, false), c.demote);
        EXPECT_EQ(AllianceMemberRights::CanKick(c.own, c.target, false), c.kick);
    }
}

// The acting rank is Leader throughout, so only the flag can cause the refusals.
TEST(AllianceMemberRights, NobodyActsOnThemselfAndKickStopsAtTheLeader) {
    for (const auto rank : {AllianceRank::Member, AllianceRank::Officer, AllianceRank::Deputy, AllianceRank::Leader}) {
        EXPECT_FALSE(AllianceMemberRights::CanPromote(AllianceRank::Leader, rank, true));
        EXPECT_FALSE(AllianceMemberRights::CanDemote(AllianceRank::Leader, rank, true));
        EXPECT_FALSE(AllianceMemberRights::CanKick(AllianceRank::Leader, rank, true));
    }
    // No rank stands above Leader, so the requirement stays there.
    EXPECT_EQ(AllianceMemberRights::RequiredRankForKick(AllianceRank::Leader), AllianceRank::Leader);
    EXPECT_EQ(AllianceMemberRights::RequiredRankForPromotion(AllianceRank::Deputy), AllianceRank::Leader);
}

}  // namespace AllianceTests
