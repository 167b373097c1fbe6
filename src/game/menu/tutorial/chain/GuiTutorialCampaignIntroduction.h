#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Kelvo {

class TutorialEndScreen;

/// The chain's first step: from the first mission's end screen to the game modes, to the campaign map, which runs
/// back through the world's districts to the first, to the first mission's record and to Play. Its menu part ends
/// when that mission starts.
class GuiTutorialCampaignIntroduction : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialCampaignIntroduction>& type) {
        type.Name("Kelvo::GuiTutorialCampaignIntroduction").Base<GuiTutorialToMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    std::string m_Id() const override;

private:
    Engine::Task<> Script() override;
    Engine::Task<> NavigateToGameModeFromEndAsync();
    Engine::Task<> SwitchToCampaignScreenAsync();
    Engine::Task<> CampaignScreenTutorialAsync();

    Engine::Ref<Tarnwick::Core::GUIReference<TutorialEndScreen>> m_TutorialEndScreen;
};

}  // namespace Kelvo
