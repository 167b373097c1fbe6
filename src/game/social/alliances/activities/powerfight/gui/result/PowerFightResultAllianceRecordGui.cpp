/*
 * Fills one row of the finished fight's board: the result data picks the rank, and the base row
 * takes it with the place and the alliance.
 */
#include "game/social/alliances/activities/powerfight/gui/result/PowerFightResultAllianceRecordGui.h"

#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightResultAllianceRecordGui);

void PowerFightResultAllianceRecordGui::Describe(Engine::Type<PowerFightResultAllianceRecordGui>& type) {
    type.Name("Kelvo::PowerFightResultAllianceRecordGui").Base<PowerFightAllianceLeaderBoardRecordGui>();
}

void PowerFightResultAllianceRecordGui::Initialize(const Alliances::PowerFightResultData& data,
                                                   const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance,
                                                   int32_t position, int32_t alliancesCount) {
    // The rank is chosen from both the place and alliancesCount. The base takes the place before
    // the alliance.
    PowerFightAllianceLeaderBoardRecordGui::Initialize(position, alliance, data.GetRank(position, alliancesCount));
}

}  // namespace Kelvo
