#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialNavigateToNextMission.h"

namespace Kelvo {

/// Right after the level-up on mission 1's end screen: on to mission 2.
class GuiTutorialNavigateToSecondMission : public GuiTutorialNavigateToNextMission {
public:
    static void Describe(Engine::Type<GuiTutorialNavigateToSecondMission>& type) {
        type.Name("Kelvo::GuiTutorialNavigateToSecondMission").Base<GuiTutorialNavigateToNextMission>();
    }

protected:
    std::string m_Id() const override;
    bool m_CanStartRightAfterPrevious() const override { return true; }
    Engine::Ref<CampaignMission> m_Mission() const override;
};

}  // namespace Kelvo
