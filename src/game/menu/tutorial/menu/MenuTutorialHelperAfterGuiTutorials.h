#pragma once
#include "engine/core/Event.h"
#include "game/menu/tutorial/menu/MenuTutorial.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

class CampaignManager;
class SelectCampaignManager;
class TutorialManager;

/// Shows nothing of its own: once the guided chain is over and the next Normal mission is the sixth, it tells the
/// footer and the campaign button to draw the player's eye to the campaign, until the menu is loaded anew.
class MenuTutorialHelperAfterGuiTutorials : public MenuTutorial {
public:
    static void Describe(Engine::Type<MenuTutorialHelperAfterGuiTutorials>& type) {
        type.Name("Kelvo::MenuTutorialHelperAfterGuiTutorials").Base<MenuTutorial>();
    }
    void Construct(Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Ref<CampaignManager> campaignManager, Engine::Ref<TutorialManager> tutorialManager);

    Engine::Event<> StartHighlight;
    bool navigateToSixthMission() const { return isRunning(); }
    bool isCompleted() const override { return false; }
    void Dispose() override;

protected:
    void isCompleted(bool value) override;
    void StartCheck() override;
    bool Check() override;
    void StartTutorial() override;

private:
    void OnTutorialEnded();
    void OnCampaignsCreated();
    void Disconnect();

    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    bool m_ConnectedTutorialEnded = false;
    bool m_ConnectedCampaignsCreated = false;
};

}  // namespace Kelvo
