#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "game/menu/dialogs/ConsentPromptDialogOf.h"
#include "game/start/consent/ConsentPromptEvents.h"

namespace Kelvo {

/// The start-up's terms: a text whose two links open the privacy policy and the terms of service, and Accept, which
/// answers the waiting start-up.
class TermsDialog : public ConsentPromptDialogOf<ShowTermsEvent> {
public:
    static void Describe(Engine::Type<TermsDialog>& type) {
        type.Name("Kelvo::TermsDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_ZombieImage", &TermsDialog::m_ZombieImage)
            .Field("m_Text", &TermsDialog::m_Text)
            .Field("m_AcceptButton", &TermsDialog::m_AnswerButton);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
        ConsentPromptDialogOf::Construct(std::move(menuTexturesLoader));
    }

    /// Opens the page of a tapped link; other links are only logged.
    static void OpenLink(const std::string& linkId);

protected:
    const char* pictureName() const override { return "kelvo-menu-zombie-1024"; }
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Kelvo
