#pragma once
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/menu/tutorial/menu/MenuTutorial.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

class CampaignEndScreen;
class CampaignManager;
class HeroManager;

/// On the campaign end screen whose rewards bring enough of Frost's cards to unlock him, the card is lit and
/// framed, and the player's tap unlocks him. It arms itself only while he is locked; it is stopped with its
/// scene, and then presses nothing.
class MenuTutorialUnlockFrostHero : public MenuTutorial {
public:
    static void Describe(Engine::Type<MenuTutorialUnlockFrostHero>& type) {
        type.Name("Kelvo::MenuTutorialUnlockFrostHero").Base<MenuTutorial>();
    }
    static constexpr const char* HERO_ID = "Frost";

    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    bool isCompleted() const override { return false; }
    void Dispose() override;

protected:
    void isCompleted(bool value) override;
    void StartCheck() override;
    bool Check() override;
    void StartTutorial() override;

private:
    void OnScreenStateChanged();
    bool OnEndScreen() const;
    Engine::Task<> Run();
    Engine::Task<> UntilRewardsShown(Engine::Ref<CampaignEndScreen> end);
    /// Frames the hero card on the end screen; gives whether the player tapped it.
    Engine::Task<bool> HighlightCardAsync(Engine::Ref<CampaignEndScreen> end);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    bool m_ListeningToScreens = false;
};

}  // namespace Kelvo
