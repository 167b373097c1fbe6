/*
 * Waits for two conditions in turn, the end of the guided tutorials and the creation of the
 * campaigns, and then raises one event if the next Normal mission is the sixth. StartCheck and the
 * two handlers form a chain in which a condition already met is passed through directly and one
 * still open is awaited by a subscription. Two flags record which subscriptions are live, so none
 * is added or removed twice. No routine is run and the helper does not end itself, as its running
 * state is what navigateToSixthMission reports.
 */
#include "game/menu/tutorial/menu/MenuTutorialHelperAfterGuiTutorials.h"

#include "engine/core/Log.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialHelperAfterGuiTutorials);

namespace {

constexpr int32_t kSixthMission = 6;

}  // namespace

void MenuTutorialHelperAfterGuiTutorials::Construct(Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                                    Engine::Ref<CampaignManager> campaignManager,
                                                    Engine::Ref<TutorialManager> tutorialManager) {
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_CampaignManager = std::move(campaignManager);
    m_TutorialManager = std::move(tutorialManager);
}

// The getter is fixed at false, so there is nothing to store; an attempt to set it is only logged.
void MenuTutorialHelperAfterGuiTutorials::isCompleted(bool value) {
    Engine::Log::Error("Cannot set value {} to tutorial helper", value);
}

void MenuTutorialHelperAfterGuiTutorials::StartCheck() {
    if (m_TutorialManager->allTutorialsComplete()) {
        // Called directly, without a subscription: the flag is false then, so the handler skips
        // the removal and goes on to the campaigns.
        OnTutorialEnded();
        return;
    }
    if (m_ConnectedTutorialEnded) return;
    m_TutorialManager->TutorialEnded.Add(this, &MenuTutorialHelperAfterGuiTutorials::OnTutorialEnded);
    m_ConnectedTutorialEnded = true;
}

void MenuTutorialHelperAfterGuiTutorials::OnTutorialEnded() {
    if (std::exchange(m_ConnectedTutorialEnded, false))
        m_TutorialManager->TutorialEnded.Remove(this, &MenuTutorialHelperAfterGuiTutorials::OnTutorialEnded);
    // The check reads the current Normal mission, so it has to wait until the campaigns exist.
    if (m_CampaignManager->areCampaignsCreated()) {
        CheckAndStartTutorial();
        return;
    }
    if (m_ConnectedCampaignsCreated) return;
    m_CampaignManager->CampaignsCreated.Add(this, &MenuTutorialHelperAfterGuiTutorials::OnCampaignsCreated);
    m_ConnectedCampaignsCreated = true;
}

void MenuTutorialHelperAfterGuiTutorials::OnCampaignsCreated() {
    if (std::exchange(m_ConnectedCampaignsCreated, false))
        m_CampaignManager->CampaignsCreated.Remove(this, &MenuTutorialHelperAfterGuiTutorials::OnCampaignsCreated);
    CheckAndStartTutorial();
}

bool MenuTutorialHelperAfterGuiTutorials::Check() {
    const auto mission = m_SelectCampaignManager->GetActualCampaignForDifficulty(CampaignManager::Difficulty::Normal);
    // A null mission, when there is no current Normal one, means no start; mission 5 or 7 does not
    // start it either.
    return !isRunning() && mission && mission->missionId() == kSixthMission;
}

void MenuTutorialHelperAfterGuiTutorials::StartTutorial() {
    MenuTutorial::StartTutorial();
    // Raised after the base start, so a handler that asks navigateToSixthMission sees the state
    // the base has set.
    StartHighlight.Raise();
}

void MenuTutorialHelperAfterGuiTutorials::Dispose() {
    MenuTutorial::Dispose();
    Disconnect();
}

// Covers being disposed at either stage of the chain; a flag that is already false leaves its
// event alone.
void MenuTutorialHelperAfterGuiTutorials::Disconnect() {
    if (std::exchange(m_ConnectedTutorialEnded, false))
        m_TutorialManager->TutorialEnded.Remove(this, &MenuTutorialHelperAfterGuiTutorials::OnTutorialEnded);
    if (std::exchange(m_ConnectedCampaignsCreated, false))
        m_CampaignManager->CampaignsCreated.Remove(this, &MenuTutorialHelperAfterGuiTutorials::OnCampaignsCreated);
}

}  // namespace Kelvo
