#pragma once
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class DialogCache;

/// Tells the player that a store payment failed (red, a cross) or waits for approval (yellow, a warning sign).
class PurchaseFailedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<PurchaseFailedDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RawImage> m_Picture;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
