/*
 * Adds the fight's points to the member row that the base class draws, choosing between two point
 * values by whether the fight is over.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightMemberLeaderBoardRecordGui.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightMemberLeaderBoardRecordGui);

void PowerFightMemberLeaderBoardRecordGui::Describe(Engine::Type<PowerFightMemberLeaderBoardRecordGui>& type) {
    type.Name("Kelvo::PowerFightMemberLeaderBoardRecordGui")
        .Base<AllianceMemberBoardRecordGui>()
        .Field("m_PointsText", &PowerFightMemberLeaderBoardRecordGui::m_PointsText);
}

void PowerFightMemberLeaderBoardRecordGui::Initialize(int32_t position,
                                                      const Engine::Ref<Alliances::IAlliancePlayer>& member,
                                                      bool isPast) {
    // When the base class reports that it showed no member, the points text is left untouched.
    if (!ShowMember(position, member)) return;
    // A past fight takes the raw points, the running one the points the member reports for it.
    const int32_t points = isPast ? member->rawPowerFightPoints() : member->powerFightPoints();
    m_PointsText->SetText(Tarnwick::Core::NumberFormatting::Format(points));
}

}  // namespace Kelvo
