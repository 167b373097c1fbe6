/*
 * Adapts the shared consent prompt to ShowATTEvent: the base template shows the dialog, loads the
 * picture and accepts the event when the button is pressed.
 */
#pragma once
#include "game/menu/dialogs/ConsentPromptDialogOf.h"
#include "game/start/consent/ConsentPromptEvents.h"

namespace Kelvo {

/// Explains the tracking question before the system asks it; Continue answers the waiting start-up.
class ATTPromptDialogue : public ConsentPromptDialogOf<ShowATTEvent> {
public:
    static void Describe(Engine::Type<ATTPromptDialogue>& type) {
        // The described base skips the template, so its inherited fields are listed here; the name
        // m_ContinueButton binds to the template's m_AnswerButton.
        type.Name("Kelvo::ATTPromptDialogue")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_ZombieImage", &ATTPromptDialogue::m_ZombieImage)
            .Field("m_ContinueButton", &ATTPromptDialogue::m_AnswerButton);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
        ConsentPromptDialogOf::Construct(std::move(menuTexturesLoader));
    }

protected:
    const char* pictureName() const override { return "kelvo-menu-att-zombie-1024"; }
};

}  // namespace Kelvo
