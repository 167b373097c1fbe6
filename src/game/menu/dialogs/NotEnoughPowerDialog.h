#pragma once
#include <vector>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

class DialogCache;
class Hero;
class Menu;
class ScreenCache;

/// Says that the team is below the power a mission needs, with the team's power out of it, and leads to the
/// heroes' list with the team's heroes highlighted for upgrades.
class NotEnoughPowerDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<NotEnoughPowerDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<Menu>> menu);

    /// The heroes' list with these heroes highlighted; every dialog but the important ones goes away.
    static void ShowHeroesToUpgrade(const std::vector<Engine::Ref<Hero>>& heroes, ScreenCache* screenCache,
                                    DialogCache& dialogCache, Menu* menu);

    void OnUpgradeHeroesClicked();
    void OnCloseClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> m_PowerAmountText;
    Engine::Ref<Engine::Button> m_UpgradeHeroesButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Menu> m_Menu;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
