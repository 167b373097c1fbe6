#pragma once
#include <string>

#include "engine/ui/WidgetNames.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class DialogCache;

/// A notice with a title, a large picture, a description and a close button, which hides it unless a notice answers
/// its opener. It puts the picture on when it fills itself and gives it back when it hides.
class PictureNoticeDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<PictureNoticeDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

protected:
    void FirstInitialize() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The raw image the picture goes on.
    virtual Engine::Ref<Engine::RawImage> picture() const = 0;
    void ShowPicture(const std::string& textureName);
    virtual void OnCloseClicked();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<DialogCache> m_DialogCache;

private:
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
