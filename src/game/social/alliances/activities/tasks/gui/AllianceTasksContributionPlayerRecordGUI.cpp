/*
 * Shows one member's place and task points, leaving the place and the member's details to the
 * shared member row. The contributions dialog uses it both for the list's rows and for the pinned
 * record.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksContributionPlayerRecordGUI.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/social/alliances/gui/AllianceMemberRowGui.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksContributionPlayerRecordGUI);

void AllianceTasksContributionPlayerRecordGUI::Describe(Engine::Type<AllianceTasksContributionPlayerRecordGUI>& type) {
    type.Name("Kelvo::AllianceTasksContributionPlayerRecordGUI")
        .Base<Engine::Component>()
        .Field("m_Member", &AllianceTasksContributionPlayerRecordGUI::m_Member)
        .Field("m_PointsText", &AllianceTasksContributionPlayerRecordGUI::m_PointsText);
}

void AllianceTasksContributionPlayerRecordGUI::Initialize(int32_t position,
                                                          const Engine::Ref<Alliances::IAlliancePlayer>& player) {
    // Without a player the row keeps its previous content, so a caller must not count on it being
    // blanked.
    if (!player) return;
    m_Member->Initialize(position, player);
    m_PointsText->SetText(Tarnwick::Core::NumberFormatting::Format(player->allianceTaskPoints()));
}

// Passes the hiding on to the member row; the check covers destruction of a record whose row was
// not set.
void AllianceTasksContributionPlayerRecordGUI::BeforeHide() {
    if (m_Member) m_Member->BeforeHide();
}

}  // namespace Kelvo
