/*
 * Names the step by its tutorial id and its target as campaign 2, looked up in the campaign
 * manager on each call; it adds no script of its own.
 */
#include "game/menu/tutorial/chain/GuiTutorialNavigateToSecondMission.h"

#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialNavigateToSecondMission);

std::string GuiTutorialNavigateToSecondMission::m_Id() const {
    return TutorialData::TUTORIAL_GUI_NAVIGATE_TO_SECOND_MISSION_ID;
}

Engine::Ref<CampaignMission> GuiTutorialNavigateToSecondMission::m_Mission() const {
    return m_CampaignManager->GetCampaign(2);
}

}  // namespace Kelvo
