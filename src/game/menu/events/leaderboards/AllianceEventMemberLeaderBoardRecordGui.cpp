/*
 * Adds a member's event points to the alliance member row that the base class draws.
 */
#include "game/menu/events/leaderboards/AllianceEventMemberLeaderBoardRecordGui.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventMemberLeaderBoardRecordGui);

using Tarnwick::Core::NumberFormatting;

void AllianceEventMemberLeaderBoardRecordGui::Describe(Engine::Type<AllianceEventMemberLeaderBoardRecordGui>& type) {
    type.Name("Kelvo::AllianceEventMemberLeaderBoardRecordGui")
        .Base<AllianceMemberBoardRecordGui>()
        .Field("m_PointsText", &AllianceEventMemberLeaderBoardRecordGui::m_PointsText);
}

void AllianceEventMemberLeaderBoardRecordGui::Initialize(int32_t position,
                                                         const Engine::Ref<Alliances::IAlliancePlayer>& member,
                                                         const RegularEvents::AllianceRegularEvent& event) {
    // When ShowMember reports false, the points are left alone; the member is read only after it
    // has succeeded.
    if (!ShowMember(position, member)) return;
    // The event looks points up by member id and is also told whether this is the current player.
    // The text has no null check, so m_PointsText must be bound.
    m_PointsText->SetText(NumberFormatting::Format(event.MemberPoints(member->id(), member->isCurrentPlayer())));
}

}  // namespace Kelvo
