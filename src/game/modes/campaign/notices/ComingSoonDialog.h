#pragma once
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

class DialogCache;

/// Announces a feature that is coming soon, with the texts of the feature's preset.
class ComingSoonDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ComingSoonDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache) { m_DialogCache = std::move(dialogCache); }

    void OnCloseClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_LockedText;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<DialogCache> m_DialogCache;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
