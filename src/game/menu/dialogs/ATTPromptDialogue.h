#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class ShowATTEvent;

/// Explains the tracking question before the system asks it; Continue answers the waiting start-up. The back key
/// does nothing here: the start-up waits for Continue alone.
class ATTPromptDialogue : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ATTPromptDialogue>& type) {
        type.Name("Kelvo::ATTPromptDialogue")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_ZombieImage", &ATTPromptDialogue::m_ZombieImage)
            .Field("m_ContinueButton", &ATTPromptDialogue::m_ContinueButton);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
        m_MenuTexturesLoader = std::move(menuTexturesLoader);
    }

    void Show(Engine::Ref<ShowATTEvent> event);

protected:
    using GUIDialog::Show;
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override {}
    void FirstInitialize() override;
    void Initialize() override;

private:
    void Continue();

    Engine::Ref<Engine::RawImage> m_ZombieImage;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    Engine::Ref<ShowATTEvent> m_Event;
};

}  // namespace Kelvo
