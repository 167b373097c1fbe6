#pragma once
#include <functional>
#include <string>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// Asks before nanobots are fed that would give more experience than the hero can take: it names the amount lost
/// and answers the caller once, yes or no.
class ConfirmLosingXPDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ConfirmLosingXPDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader);

    static constexpr const char* kIconTexture = "kelvo-menu-exclamation-mark-ico-big";

    void ShowDialog(int wastedExperience, std::function<void(bool)> confirmAction);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Answer(bool confirmed);
    void OnUseAnyway() { Answer(true); }
    void OnClose() { Answer(false); }

    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::Button> m_UseAnywayButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::CanvasGroup> m_ButtonsCanvasGroup;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    std::function<void(bool)> m_ConfirmAction;
};

}  // namespace Kelvo
