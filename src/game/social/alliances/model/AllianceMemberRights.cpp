/*
 * Decides who may promote, demote or remove whom by comparing the player's rank with a required
 * one. The comparisons rely on the rank values rising with authority.
 */
#include "game/social/alliances/model/AllianceMemberRights.h"

#include <algorithm>

namespace Kelvo::Alliances {

AllianceRank AllianceMemberRights::RequiredRankForPromotion(AllianceRank rankToPromote) {
    return rankToPromote == AllianceRank::Member ? AllianceRank::Deputy : AllianceRank::Leader;
}

AllianceRank AllianceMemberRights::RequiredRankForDemotion(AllianceRank rankToDemote) {
    return rankToDemote == AllianceRank::Officer ? AllianceRank::Deputy : AllianceRank::Leader;
}

AllianceRank AllianceMemberRights::RequiredRankForKick(AllianceRank rankToKick) {
    // The clamp keeps the sum a valid rank: one above Leader becomes Leader again.
    const int above = static_cast<int>(rankToKick) + 1;
    return static_cast<AllianceRank>(
        std::clamp(above, static_cast<int>(AllianceRank::Member), static_cast<int>(AllianceRank::Leader)));
}

bool AllianceMemberRights::CanPromote(AllianceRank own, AllianceRank target, bool isSelf) {
    // The required rank for promoting a Leader is Leader too, so the upper bound is what stops a
    // promotion past the top.
    return !isSelf && target < AllianceRank::Leader && own >= RequiredRankForPromotion(target);
}

bool AllianceMemberRights::CanDemote(AllianceRank own, AllianceRank target, bool isSelf) {
    // Likewise, the lower bound stops a leader from demoting a Member.
    return !isSelf && target > AllianceRank::Member && own >= RequiredRankForDemotion(target);
}

bool AllianceMemberRights::CanKick(AllianceRank own, AllianceRank target, bool isSelf) {
    return !isSelf && own >= RequiredRankForKick(target);
}

}  // namespace Kelvo::Alliances
