#pragma once
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/menu/tutorial/menu/MenuTutorialWithFlag.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

class CampaignDialog;
class CampaignManager;
class EnergyManager;
class SelectCampaignManager;
class Wallet;

/// The first Play press on a Normal mission that the player has won with three stars, and could quick-win now,
/// plays nothing: the mission dialog's quick-win area is lit with one line of the guide, and a tap ends it.
class MenuTutorialQuickWinShort : public MenuTutorialWithFlag {
public:
    static void Describe(Engine::Type<MenuTutorialQuickWinShort>& type) {
        type.Name("Kelvo::MenuTutorialQuickWinShort").Base<MenuTutorialWithFlag>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager, Engine::Ref<EnergyManager> energyManager,
                   Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Asked by the mission dialog at the first Play press after it was shown.
    bool shouldRun() const;
    void StartFromButtonClick() { CheckAndStartTutorial(); }

protected:
    std::string tutorialId() const override { return "quick_win_short"; }
    std::string flagId() const override;
    bool Check() override { return shouldRun(); }
    void StartTutorial() override;

private:
    Engine::Task<> Run();

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
};

}  // namespace Kelvo
