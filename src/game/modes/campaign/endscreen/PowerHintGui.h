#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
template <class T>
class GUIReference;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroDetailDialog;
class HeroManager;
class ItemDetailDialog;
class Menu;
class PowerHint;

/// One hint after a lost mission on how to get stronger; a tap selects the hero it names and leads to that hero's
/// screen, with the item or the evolution the hint names open over it.
class PowerHintGui : public Engine::Component {
public:
    static void Describe(Engine::Type<PowerHintGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Menu>> menu);

    void Initialize(Engine::Ref<PowerHint> hintData);
    const Engine::Ref<PowerHint>& hint() const { return m_HintData; }
    void OnButtonClicked();

protected:
    void OnDisable() override;

private:
    /// The dialog over the hero screen that the hint leads to, if any.
    void ShowHintedDialog();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroDetailDialog>> m_HeroDetailDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemDetailDialog>> m_ItemDetailDialog;
    Engine::Ref<PowerHint> m_HintData;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
