#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Kelvo {

class CampaignEndScreen;
class CampaignMission;

/// Leads from a campaign end screen or the game modes to the campaign map, to the frontier mission's record and to
/// Play; the kinds name the mission. Its menu part ends when that mission starts, at once with a full end when the
/// mission has a Normal win already.
class GuiTutorialNavigateToNextMission : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialNavigateToNextMission>& type) {
        type.Name("Kelvo::GuiTutorialNavigateToNextMission").Base<GuiTutorialToMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    virtual Engine::Ref<CampaignMission> m_Mission() const;
    virtual Engine::Task<> IsInMissionScreenAsync();
    bool IsMissionFinished() const;
    Engine::Task<> NavigateToMissionScreenFromGameModeAsync();
    Engine::Task<> SelectNextMissionAsync();

private:
    Engine::Task<> Script() override;

    Engine::Ref<Tarnwick::Core::GUIReference<CampaignEndScreen>> m_EndScreen;
};

}  // namespace Kelvo
