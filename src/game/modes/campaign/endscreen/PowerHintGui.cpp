#include "game/modes/campaign/endscreen/PowerHintGui.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/hub/Menu.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/PowerHints.h"

namespace Kelvo {

KELVO_REGISTER(PowerHintGui);

void PowerHintGui::Describe(Engine::Type<PowerHintGui>& type) {
    type.Name("Kelvo::PowerHintGui")
        .Base<Engine::Component>()
        .Field("m_Button", &PowerHintGui::m_Button)
        .Field("m_Text", &PowerHintGui::m_Text);
}

void PowerHintGui::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                             Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                             Engine::Optional<Engine::Ref<Menu>> menu) {
    m_Localization = std::move(localization);
    m_GuiModule = std::move(guiModule);
    m_HeroManager = std::move(heroManager);
    m_Menu = std::move(menu.value);
}

void PowerHintGui::Initialize(Engine::Ref<PowerHint> hintData) {
    m_HintData = std::move(hintData);
    if (m_Text && m_Localization && m_HintData) m_Text->SetText(m_Localization->Localize(m_HintData->localizationId()));
    if (!m_ConnectedEvents && m_Button) {
        m_Button->onClick.Add(this, &PowerHintGui::OnButtonClicked);
        m_ConnectedEvents = true;
    }
}

void PowerHintGui::OnButtonClicked() {
    if (!m_HintData || !m_HintData->hero()) {
        Engine::Log::Error("Power Hint Data hero is null!");
        return;
    }
    if (m_HeroManager) m_HeroManager->SetIndexForGui(m_HintData->hero());
    // TODO(heroes): the hero upgrade screen, with the item detail or hero detail dialog over it for item and evolve
    // hints, once those windows exist; the menu stands the heroes' place in for them until then.
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::HeroUpgradeScreen");
}

void PowerHintGui::OnDisable() {
    Component::OnDisable();
    if (m_ConnectedEvents && m_Button) m_Button->onClick.Remove(this, &PowerHintGui::OnButtonClicked);
    m_ConnectedEvents = false;
}

}  // namespace Kelvo
