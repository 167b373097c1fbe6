#pragma once
#include <string>
#include <vector>

#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/dialogs/ConfirmDialog.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

/// What the dialogs of an unmet requirement (hero level, hero tier, nanobots, player or VIP level) share: a big
/// picture from the menu textures that goes back when the dialog is deactivated, a close button that only hides
/// the dialog, as the back key does, and the buttons of its one way out, which are let go at destruction.
class RequirementDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<RequirementDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog = {});

    /// Shows the dialog through the GUI module, as its callers do once they have filled the dialog cache.
    void Open();
    void OnCloseClicked();

protected:
    void FirstInitialize() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Calls a method of the dialog on each click of a button, until the dialog is destroyed.
    template <class D, class B>
    void Connect(const Engine::Ref<B>& button, void (D::*method)()) {
        if (!button) return;
        button->onClick.Add(static_cast<D*>(this), method);
        m_Connected.push_back(button);
    }
    /// Shows a menu texture on an image, remembered in `loaded`; an empty name gives the shown one back.
    void ShowMenuTexture(const std::string& name, std::string& loaded, const Engine::Ref<Engine::RawImage>& image);
    void ShowIcon(const std::string& name) { ShowMenuTexture(name, m_LoadedTexture, m_IconImage); }
    /// The way out leads to a place that is still on its way: the player is told so rather than left with nothing.
    void TellNotAvailableYet(const char* place);

    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;

private:
    std::vector<Engine::Ref<Engine::Button>> m_Connected;
};

}  // namespace Kelvo
