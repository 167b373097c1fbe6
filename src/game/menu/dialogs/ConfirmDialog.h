#pragma once
#include <deque>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/dialogs/IKeptOpenDialog.h"

namespace Kelvo {

/// The menus' question: a title and a message with one button (OK) or two (yes and no), in the normal or the error
/// look, and a callback that gets the answer: true for yes and OK, false for no. The back key answers OK in the
/// one-button form and no in the two-button form. A question asked while another is up waits its turn, so every
/// question is shown and answered.
class ConfirmDialog : public Tarnwick::Core::GUIDialog, public IKeptOpenDialog {
public:
    /// The texts of one showing, already translated, and the callback for its answer.
    class ConfirmData : public Engine::Object {
    public:
        static Engine::Ref<ConfirmData> CreateOneButtonDialog(std::string title, std::string text,
                                                              std::function<void(bool)> returnAction,
                                                              std::string buttonText, bool isErrorLook);
        static Engine::Ref<ConfirmData> CreateTwoButtonsDialog(std::string title, std::string text,
                                                               std::function<void(bool)> returnAction,
                                                               std::string button1Text, std::string button2Text,
                                                               bool isErrorLook);
        bool isOneButton() const { return button2Name.empty(); }

        std::function<void(bool)> clickedAction;
        std::string titleName;
        std::string textName;
        /// OK in the one-button form, yes in the two-button form.
        std::string button1Name;
        /// No; empty in the one-button form, which this field alone decides.
        std::string button2Name;
        bool isError = false;
    };

    static void Describe(Engine::Type<ConfirmDialog>& type) {
        type.Name("Kelvo::ConfirmDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Interface<IKeptOpenDialog>()
            .Field("m_Title", &ConfirmDialog::m_Title)
            .Field("m_Text", &ConfirmDialog::m_Text)
            .Field("m_NormalLook", &ConfirmDialog::m_NormalLook)
            .Field("m_ErrorLook", &ConfirmDialog::m_ErrorLook)
            .Field("m_Bottom2", &ConfirmDialog::m_Bottom2)
            .Field("m_YesButton", &ConfirmDialog::m_YesButton)
            .Field("m_YesText", &ConfirmDialog::m_YesText)
            .Field("m_NoButton", &ConfirmDialog::m_NoButton)
            .Field("m_NoText", &ConfirmDialog::m_NoText)
            .Field("m_Bottom1", &ConfirmDialog::m_Bottom1)
            .Field("m_OkButton", &ConfirmDialog::m_OkButton)
            .Field("m_OkText", &ConfirmDialog::m_OkText);
    }

    /// Shows the question now, or after the ones already asked have been answered.
    void ShowDialog(Engine::Ref<ConfirmData> data);
    /// Keeps the data for the next showing, by whatever means.
    void SetData(Engine::Ref<ConfirmData> data) { m_Data = std::move(data); }
    const Engine::Ref<ConfirmData>& data() const { return m_Data; }
    /// Questions waiting behind the one shown.
    size_t queuedCount() const { return m_Queue.size(); }
    /// An error whose caller waits for the answer stays up when the unimportant dialogs are closed.
    bool keepsOpen() const override { return m_Unanswered && m_Data && m_Data->isError && m_Data->clickedAction; }

protected:
    void OnDestroy() override;
    void OnBack() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnYes();
    void OnNo();
    void OnOk();
    void Answer(const char* logLine, bool answer);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::GameObject> m_NormalLook;
    Engine::Ref<Engine::GameObject> m_ErrorLook;
    Engine::Ref<Engine::GameObject> m_Bottom2;
    Engine::Ref<Engine::Button> m_YesButton;
    Engine::Ref<Engine::Text> m_YesText;
    Engine::Ref<Engine::Button> m_NoButton;
    Engine::Ref<Engine::Text> m_NoText;
    Engine::Ref<Engine::GameObject> m_Bottom1;
    Engine::Ref<Engine::Button> m_OkButton;
    Engine::Ref<Engine::Text> m_OkText;
    Engine::Ref<ConfirmData> m_Data;
    std::function<void(bool)> m_Action;
    std::deque<Engine::Ref<ConfirmData>> m_Queue;
    /// Shown or asked for, and not answered yet.
    bool m_Unanswered = false;
};

}  // namespace Kelvo
