#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroManager;
class HeroSelectScreen;
class HeroUpgradeScreen;
class ItemDetailDialog;

/// Right after the item card's step: the footer's heroes button unlocks under the pointer, then the hero the
/// tutorial table names is framed in the list, then his weapon and the item dialog's upgrade, each with the
/// guide's line. The step ends once a second dialog has opened over the item's and the dialogs rest again.
class GuiTutorialUpgradingItem : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialUpgradingItem>& type) {
        type.Name("Kelvo::GuiTutorialUpgradingItem").Base<GuiTutorialToMission>();
    }
    void Construct(Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    std::string m_Id() const override;
    bool m_CanStartRightAfterPrevious() const override { return true; }

private:
    Engine::Task<> Script() override;
    Engine::Task<> SelectHeroAsync();
    Engine::Task<> UpgradeItemAsync();
    Engine::Ref<Hero> HeroToShow() const;
    bool ItemDialogFirst() const;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroSelectScreen>> m_HeroSelectScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemDetailDialog>> m_ItemDetailDialog;
};

}  // namespace Kelvo
