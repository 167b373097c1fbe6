#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorial.h"

namespace Tarnwick::Core {
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class CampaignMission;

/// Shows nothing: its menu part ends when the player starts campaign mission 5, however it is started.
class GuiTutorialNavigateToFifthMission : public GuiTutorial {
public:
    static void Describe(Engine::Type<GuiTutorialNavigateToFifthMission>& type) {
        type.Name("Kelvo::GuiTutorialNavigateToFifthMission").Base<GuiTutorial>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager);

protected:
    std::string m_Id() const override;

private:
    Engine::Task<> Script() override;
    Engine::Ref<CampaignMission> m_Mission() const;
    bool IsMissionFinished() const;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
};

}  // namespace Kelvo
