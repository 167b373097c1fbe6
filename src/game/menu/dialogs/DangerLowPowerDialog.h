#pragma once
#include <functional>
#include <string>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class CheckBoxGui;
class DialogCache;
class Menu;
class RecommendedPowerManager;
class ScreenCache;

/// Warns that the team is below the power the mission suggests: play anyway, or go and upgrade the heroes. A box
/// stops the warning from coming back. The opener hears true to play now, false for anything else.
class DangerLowPowerDialog : public Tarnwick::Core::GUIDialog {
public:
    using ReturnAction = std::function<void(bool)>;

    static void Describe(Engine::Type<DangerLowPowerDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPowerManager,
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Menu>> menu);

    void ShowDialog(ReturnAction returnAction);

    void OnPlayClicked();
    void OnUpgradeHeroesClicked();
    void OnCloseClicked();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnCloseClicked(); }
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnCheckBoxClicked();
    void Answer(bool play);

    Engine::Ref<Engine::RawImage> m_Texture;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::Button> m_UpgradeHeroesButton;
    Engine::Ref<CheckBoxGui> m_CheckBox;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<RecommendedPowerManager> m_RecommendedPowerManager;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Menu> m_Menu;
    std::string m_LoadedTexture;
    ReturnAction m_ReturnAction;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
