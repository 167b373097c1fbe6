#pragma once
#include "game/model/data/alliances/AlliancePlayerData.h"

namespace Kelvo::Alliances {

/// The rank a player needs to promote, demote or remove a member of a given rank. The member card offers only what
/// these allow; the server decides again.
class AllianceMemberRights {
public:
    /// A member is made an officer by a deputy; any higher promotion, the hand-over included, is the leader's.
    static AllianceRank RequiredRankForPromotion(AllianceRank rankToPromote);
    /// An officer is demoted by a deputy; a deputy only by the leader.
    static AllianceRank RequiredRankForDemotion(AllianceRank rankToDemote);
    /// One rank above the member's, and never above the leader.
    static AllianceRank RequiredRankForKick(AllianceRank rankToKick);

    /// What a player of rank `own` may do to a member of rank `target`; nobody acts on themself.
    static bool CanPromote(AllianceRank own, AllianceRank target, bool isSelf);
    static bool CanDemote(AllianceRank own, AllianceRank target, bool isSelf);
    static bool CanKick(AllianceRank own, AllianceRank target, bool isSelf);
};

}  // namespace Kelvo::Alliances
