/*
 * Waits without any overlay until the current campaign mission is the fifth, then closes the menu
 * part of the step; a fifth mission already won ends the whole step at once.
 */
#include "game/menu/tutorial/chain/GuiTutorialNavigateToFifthMission.h"

#include "framework/gui/module/GUIModule.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialNavigateToFifthMission);

namespace {

constexpr int32_t kFifthMission = 5;

}  // namespace

void GuiTutorialNavigateToFifthMission::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                                  Engine::Ref<CampaignManager> campaignManager) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
}

std::string GuiTutorialNavigateToFifthMission::m_Id() const {
    return TutorialData::TUTORIAL_GUI_NAVIGATE_TO_FIFTH_MISSION_ID;
}

Engine::Ref<CampaignMission> GuiTutorialNavigateToFifthMission::m_Mission() const {
    return m_CampaignManager->GetCampaign(kFifthMission);
}

// A mission that cannot be found counts as unfinished, so the script goes on to wait.
bool GuiTutorialNavigateToFifthMission::IsMissionFinished() const {
    const auto mission = m_Mission();
    return mission && mission->finishedNormal();
}

Engine::Task<> GuiTutorialNavigateToFifthMission::Script() {
    co_await Until([this] { return static_cast<bool>(m_GuiModule->currentScreen()); });
    if (IsMissionFinished()) {
        EndTutorial();
        co_return;
    }
    // Ids are compared, not objects: with mission 4 current the wait goes on, with 5 it ends. No
    // current mission also keeps it waiting.
    co_await Until([this] {
        const auto& current = m_CampaignManager->currentCampaign();
        const auto fifth = m_Mission();
        return current && fifth && current->missionId() == fifth->missionId();
    });
    // Also reached when the step stops running during the wait, since Until returns then too.
    EndMenuPartOfTutorial(kFifthMission);
}

}  // namespace Kelvo
