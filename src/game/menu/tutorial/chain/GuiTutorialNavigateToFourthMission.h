#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialNavigateToNextMission.h"

namespace Kelvo {

class FooterWidget;
class HeroUpgradeScreen;
class ItemDetailDialog;
class ItemUpgradeDialog;

/// Right after the item upgrade, with its dialog still open over the hero screen: closes both, goes to the game
/// modes through the footer, and on to mission 4.
class GuiTutorialNavigateToFourthMission : public GuiTutorialNavigateToNextMission {
public:
    static void Describe(Engine::Type<GuiTutorialNavigateToFourthMission>& type) {
        type.Name("Kelvo::GuiTutorialNavigateToFourthMission").Base<GuiTutorialNavigateToNextMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    std::string m_Id() const override;
    bool m_CanStartRightAfterPrevious() const override { return true; }
    Engine::Ref<CampaignMission> m_Mission() const override;
    Engine::Task<> IsInMissionScreenAsync() override;

private:
    Engine::Task<> ItemUpgradeDialogHideAsync();
    Engine::Task<> GoToGameModeScreenAsync();
    /// The item's dialog stays up while its item can rise again: its close is framed first.
    Engine::Task<> CloseItemDetailAsync();

    Engine::Ref<Tarnwick::Core::GUIReference<ItemUpgradeDialog>> m_ItemUpgradeDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemDetailDialog>> m_ItemDetailDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<FooterWidget>> m_FooterWidget;
};

}  // namespace Kelvo
