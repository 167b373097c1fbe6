#pragma once
#include <functional>
#include <string>

#include "game/menu/dialogs/RequirementDialog.h"

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The question of an act that cannot be undone (handing over the lead, dissolving the alliance): it confirms
/// only once the player typed the confirmation word exactly as the current language writes it.
class AllianceOKConfirmDialog : public RequirementDialog {
public:
    static void Describe(Engine::Type<AllianceOKConfirmDialog>& type);

    /// Shows the question; `confirmAction` hears true for a confirmation and false for a close.
    void ShowDialog(std::string textureName, std::string titleText, std::string descriptionText,
                    std::function<void(bool)> confirmAction);
    /// Whether the typed text is the word: same characters and letter case, nothing trimmed.
    static bool Matches(const std::string& typed, const std::string& word) { return typed == word; }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { OnClosed(); }
    void OnDestroy() override;

private:
    void OnTextChanged(const std::string& text);
    void OnConfirmed();
    void OnClosed();
    void Answer(bool confirmed);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::InputField> m_DissolveField;
    Engine::Ref<Engine::Button> m_DissolveButton;
    std::string m_TextureName;
    std::string m_TitleText;
    std::string m_DescriptionText;
    std::string m_ConfirmWord;
    std::function<void(bool)> m_ConfirmAction;
};

}  // namespace Kelvo
