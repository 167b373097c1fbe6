#pragma once
#include <map>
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

class DialogCache;

/// Tells the player that a daily allowance bounded by the VIP level is used up and that no higher VIP level would
/// raise it. The allowance is the VIP bonus kind in the dialog cache.
class OutOfDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<OutOfDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

    static constexpr const char* kTexture = "kelvo-menu-out-of-icon-big";
    struct Texts {
        const char* title;
        const char* description;
    };
    /// The texts of a VIP bonus kind; a kind without texts of its own (unlimited energy recharge, the quick-play
    /// buttons, daily spins) gets the general ones rather than a missing key.
    static Texts TextsOf(int vipBonusType);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClose();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::RawImage> m_OutOfTexture;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
