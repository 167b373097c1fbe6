#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialNavigateToNextMission.h"

namespace Kelvo {

class CrateOpenDialog;
class HeroManager;
class HeroUnlockDialog;

/// Right after the free crate has opened: the crate's hero is celebrated in a one-button unlock dialog, the footer
/// leads to the game modes, every other hero that holds its cards is unlocked quietly, and the pointer goes on to
/// the third campaign mission, whose team is framed before Play. Its menu part ends as that mission starts.
class GuiTutorialUnlockHero : public GuiTutorialNavigateToNextMission {
public:
    static void Describe(Engine::Type<GuiTutorialUnlockHero>& type) {
        type.Name("Kelvo::GuiTutorialUnlockHero").Base<GuiTutorialNavigateToNextMission>();
    }
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    std::string m_Id() const override;
    bool m_CanStartRightAfterPrevious() const override { return true; }
    Engine::Ref<CampaignMission> m_Mission() const override;

private:
    Engine::Task<> Script() override;
    Engine::Task<> NavigateToGameModeAsync();
    Engine::Task<> ContinueHeroUnlockAsync(Engine::Ref<HeroUnlockDialog> unlock);
    Engine::Task<> IsInGameModesScreenAsync();
    Engine::Task<> HighlightTeamAsync();

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateOpenDialog>> m_CrateOpenDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUnlockDialog>> m_HeroUnlockDialog;
};

}  // namespace Kelvo
