#pragma once
#include <string>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

/// What the campaign's notices share: a close button that hides the notice, and a big icon loaded while the
/// notice shows and let go when it hides.
class NoticeDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<NoticeDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
        m_TexturesLoader = std::move(texturesLoader.value);
    }

    void OnCloseClicked();

protected:
    void FirstInitialize() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Loads the sprite `name` into the icon, where the notice has one.
    void ShowIcon(const char* name);

    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::Button> m_CloseButton;

private:
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    std::string m_LoadedTexture;
    bool m_CloseConnected = false;
};

}  // namespace Kelvo
