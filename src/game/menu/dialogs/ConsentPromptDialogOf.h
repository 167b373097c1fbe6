#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

/// A start-up prompt with a picture and one button that answers the waiting request. The back key does nothing:
/// the start-up waits for that button alone.
template <class TEvent>
class ConsentPromptDialogOf : public Tarnwick::Core::GUIDialog {
public:
    /// Each prompt's own `Construct` forwards here, so that injection finds it on the prompt's class.
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
        m_MenuTexturesLoader = std::move(menuTexturesLoader);
    }

    void Show(Engine::Ref<TEvent> event) {
        m_Event = std::move(event);
        m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    }

protected:
    using GUIDialog::Show;
    /// The menu texture on the picture.
    virtual const char* pictureName() const = 0;

    void OnDestroy() override {
        if (m_AnswerButton) m_AnswerButton->onClick.Remove(this, &ConsentPromptDialogOf::Answer);
        GUIDialog::OnDestroy();
    }
    void OnDisable() override {
        GUIDialog::OnDisable();
        if (m_ZombieImage && m_MenuTexturesLoader)
            m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_ZombieImage);
    }
    void OnBack() override {}
    void FirstInitialize() override { m_AnswerButton->onClick.Add(this, &ConsentPromptDialogOf::Answer); }
    void Initialize() override {
        if (m_ZombieImage) m_MenuTexturesLoader->SetTexture(pictureName(), m_LoadedTexture, *m_ZombieImage);
    }

    Engine::Ref<Engine::RawImage> m_ZombieImage;
    Engine::Ref<Engine::Button> m_AnswerButton;

private:
    void Answer() {
        m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        if (auto request = m_Event) request->Accept();
    }

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    Engine::Ref<TEvent> m_Event;
};

}  // namespace Kelvo
