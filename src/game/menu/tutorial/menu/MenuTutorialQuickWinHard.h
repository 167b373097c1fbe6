#pragma once
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinBase.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

class CampaignDialog;
class CampaignScreen;
class PlayerLevelUpDialog;

/// After the first three-star win of a Hard mission whose Hard rewards hold hero cards, the player is led from the
/// end screen back to that mission on the map, takes one free quick win that brings at least two of its hero
/// cards, and hears that the Hard missions' daily wins come back tomorrow.
class MenuTutorialQuickWinHard : public MenuTutorialQuickWinBase {
public:
    static void Describe(Engine::Type<MenuTutorialQuickWinHard>& type) {
        type.Name("Kelvo::MenuTutorialQuickWinHard").Base<MenuTutorialQuickWinBase>();
    }
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// The lesson is about to start: the player has just made such a win and the end screen is still to come.
    bool willRun() const override;
    /// Its quick win brings at least this many of the mission's Hard hero card.
    static constexpr int32_t kRequiredHeroCards = 2;
    /// The hero card of the mission's Hard rewards, which its quick win brings.
    Engine::Ref<Card> requiredCard() const;
    void Dispose() override;

protected:
    std::string tutorialId() const override { return "quick_win_hardmode"; }
    std::string flagId() const override;
    void StartCheck() override;
    bool Check() override;
    void StartTutorial() override;

private:
    void OnScreenStateChanged() { CheckAndStartTutorial(); }
    Engine::Task<> Run();
    Engine::Task<> CampaignEndScreenPart();
    Engine::Task<> CampaignSelectionScreenPart();
    Engine::Task<> CampaignDialogPart();
    Engine::Task<> QuickWinEndPart();

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignScreen>> m_CampaignScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<PlayerLevelUpDialog>> m_PlayerLevelUpDialog;
    bool m_Listening = false;
};

}  // namespace Kelvo
