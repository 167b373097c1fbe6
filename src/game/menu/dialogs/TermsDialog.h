#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class ShowTermsEvent;

/// The start-up's terms: a text whose two links open the privacy policy and the terms of service, and Accept, which
/// answers the waiting start-up. The back key does nothing here: the start-up waits for Accept alone.
class TermsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<TermsDialog>& type) {
        type.Name("Kelvo::TermsDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_ZombieImage", &TermsDialog::m_ZombieImage)
            .Field("m_Text", &TermsDialog::m_Text)
            .Field("m_AcceptButton", &TermsDialog::m_AcceptButton);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
        m_MenuTexturesLoader = std::move(menuTexturesLoader);
    }

    void Show(Engine::Ref<ShowTermsEvent> termsEvent);
    /// Opens the page of a tapped link; other links are only logged.
    static void OpenLink(const std::string& linkId);

protected:
    using GUIDialog::Show;
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override {}
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;

private:
    void Accept();

    Engine::Ref<Engine::RawImage> m_ZombieImage;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Button> m_AcceptButton;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    Engine::Ref<ShowTermsEvent> m_ShowTermsEventEvent;
};

}  // namespace Kelvo
