#pragma once
#include <functional>
#include <string>

#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class CheckBoxGui;
class DialogCache;
class HeroSelectScreen;
class RecommendedPowerManager;
class ScreenCache;

/// Warns before a daily op or zone mission that the chosen heroes are below its recommended power. The player
/// goes on anyway, upgrades those heroes, closes it, or turns the warning off.
class RecommendedPowerDialog : public Tarnwick::Core::GUIDialog {
public:
    using ReturnAction = std::function<void(bool)>;
    static void Describe(Engine::Type<RecommendedPowerDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<RecommendedPowerManager> recommendedPowerManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Ref<ScreenCache> screenCache, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    static constexpr const char* kTexture = "kelvo-menu-warning-icon";
    /// Keeps the callback while the dialog is shown: true goes on with the mission, false does not.
    void ShowDialog(ReturnAction callback);
    void OnContinue();
    void OnUpgradeHeroes();
    void OnClose();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCheckBoxClicked();
    void Return(bool goOn);

    Engine::Ref<Engine::RawImage> m_Texture;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::Button> m_UpgradeHeroesButton;
    Engine::Ref<CheckBoxGui> m_CheckBox;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<RecommendedPowerManager> m_RecommendedPowerManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroSelectScreen>> m_HeroSelectScreen;
    ReturnAction m_ReturnAction;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
