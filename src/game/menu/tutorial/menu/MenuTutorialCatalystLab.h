#pragma once
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/menu/tutorial/menu/MenuTutorialWithFlag.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/catalysts/CatalystLabManager.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

class CardInventory;
class CatalystCard;
class CatalystLabDialog;
class CatalystLabManager;
class FindCatalystCardDialog;
class HeroManager;

/// The first search for an ascended hero's catalyst leads from the shortcut dialog into the catalyst lab and
/// through one fusion. The lesson hands the player the first-tier catalysts that fusion takes; the server grants
/// them with the fusion.
class MenuTutorialCatalystLab : public MenuTutorialWithFlag {
public:
    static void Describe(Engine::Type<MenuTutorialCatalystLab>& type) {
        type.Name("Kelvo::MenuTutorialCatalystLab").Base<MenuTutorialWithFlag>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<CardInventory> cardInventory, Engine::Ref<CatalystLabManager> catalystLabManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// The ascension tab's Find button has opened the shortcut dialog.
    void ButtonClickedCheckAndStart() { CheckAndStartTutorial(); }

protected:
    std::string flagId() const override;
    bool Check() override;
    void StartTutorial() override;

private:
    Engine::Task<> Run();
    Engine::Task<> ShortcutDialogPart();
    Engine::Task<> SelectFusionTarget(Engine::Ref<CatalystLabDialog> lab);
    Engine::Task<> FuseCatalyst(Engine::Ref<CatalystLabDialog> lab);
    /// The catalyst one fusion of the hero's own first-tier catalysts makes.
    Engine::Ref<CatalystCard> FusionTarget() const;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<CatalystLabManager> m_CatalystLabManager;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCatalystCardDialog>> m_FindCatalystDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CatalystLabDialog>> m_CatalystLabDialog;
};

}  // namespace Kelvo
