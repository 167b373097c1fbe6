/*
 * Feeds the members of the finished fight to the list that the base class keeps. Show(true) reads
 * the result afresh from the manager and fills the list; Show(false) empties it through the base.
 */
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightMembersTab.h"

#include "engine/scene/GameObject.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightMembersTab);

void AlliancePowerFightMembersTab::Describe(Engine::Type<AlliancePowerFightMembersTab>& type) {
    type.Name("Kelvo::AlliancePowerFightMembersTab")
        .Base<PowerFightMembersTabBase>()
        .Field("m_EmptyText", &AlliancePowerFightMembersTab::m_EmptyText);
}

void AlliancePowerFightMembersTab::Show(bool shown) {
    gameObject().SetActive(shown);
    // Initialize returns nothing; the return here only keeps a shown tab from running on into
    // Empty.
    if (shown) return Initialize();
    Empty();
}

void AlliancePowerFightMembersTab::Initialize() {
    const auto result = m_Manager ? m_Manager->data()->resultData() : nullptr;
    if (!result || !m_EmptyText) return;
    const auto& members = result->members();
    // With no members the text appears and Fill still runs, on an empty list.
    m_EmptyText->SetActive(members.empty());
    // The points each member had handed in when the fight ended, whenever they were last seen.
    Fill(members, true);
}

}  // namespace Kelvo
