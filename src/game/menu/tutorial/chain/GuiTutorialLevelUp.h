#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Kelvo {

/// The first rise of the player's level, on the first campaign mission's end screen: every touch is held until the
/// level-up dialog has played its animation, then the guide tells what playing the campaign brings and the
/// pointer frames the dialog's continue. The end screen has no header to celebrate the level, so the step brings
/// the dialog over it once the screen's presentation is over. A player already past the first level, or one whose
/// mission brought no level, has the step done at once.
class GuiTutorialLevelUp : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialLevelUp>& type) {
        type.Name("Kelvo::GuiTutorialLevelUp").Base<GuiTutorialToMission>();
    }

protected:
    std::string m_Id() const override;

private:
    Engine::Task<> Script() override;
    Engine::Task<> IsPlayerLevelUpAsync();
    Engine::Task<> LevelUpTutorialAsync();
    Engine::Task<> CelebrateMissedLevelUpAsync();
    bool LevelUpDialogBusy() const;
    bool ScreenAtRest() const;
};

}  // namespace Kelvo
