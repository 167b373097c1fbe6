/*
 * Passes a member and its position on to the row component, and passes hiding on as well.
 */
#include "game/social/alliances/gui/AllianceMemberBoardRecordGui.h"

#include "game/social/alliances/gui/AllianceMemberRowGui.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceMemberBoardRecordGui);

void AllianceMemberBoardRecordGui::Describe(Engine::Type<AllianceMemberBoardRecordGui>& type) {
    type.Name("Kelvo::AllianceMemberBoardRecordGui")
        .Base<Engine::Component>()
        .Field("m_Member", &AllianceMemberBoardRecordGui::m_Member);
}

bool AllianceMemberBoardRecordGui::ShowMember(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& member) {
    // Checked before the row is touched, so a derived record can stop on false.
    if (!member) return false;
    m_Member->Initialize(position, member);
    return true;
}

void AllianceMemberBoardRecordGui::BeforeHide() {
    // Also reached from OnDestroy, where the row may never have been assigned.
    if (m_Member) m_Member->BeforeHide();
}

}  // namespace Kelvo
