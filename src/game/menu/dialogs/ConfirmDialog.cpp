#include "game/menu/dialogs/ConfirmDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(ConfirmDialog);

Engine::Ref<ConfirmDialog::ConfirmData> ConfirmDialog::ConfirmData::CreateOneButtonDialog(
    std::string title, std::string text, std::function<void(bool)> returnAction, std::string buttonText,
    bool isErrorLook) {
    return CreateTwoButtonsDialog(std::move(title), std::move(text), std::move(returnAction), std::move(buttonText), "",
                                  isErrorLook);
}

Engine::Ref<ConfirmDialog::ConfirmData> ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
    std::string title, std::string text, std::function<void(bool)> returnAction, std::string button1Text,
    std::string button2Text, bool isErrorLook) {
    auto data = Engine::New<ConfirmData>();
    data->titleName = std::move(title);
    data->textName = std::move(text);
    data->clickedAction = std::move(returnAction);
    data->button1Name = std::move(button1Text);
    data->button2Name = std::move(button2Text);
    data->isError = isErrorLook;
    return data;
}

void ConfirmDialog::ShowDialog(Engine::Ref<ConfirmData> data) {
    // Overwriting the shown question would leave its caller waiting for an answer that never comes.
    // A closing dialog shows the next one once it is down.
    if (m_Unanswered || gameObject().activeSelf()) {
        m_Queue.push_back(std::move(data));
        return;
    }
    m_Data = std::move(data);
    m_Unanswered = true;
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ConfirmDialog::FirstInitialize() {
    m_YesButton->onClick.Add(this, &ConfirmDialog::OnYes);
    m_NoButton->onClick.Add(this, &ConfirmDialog::OnNo);
    m_OkButton->onClick.Add(this, &ConfirmDialog::OnOk);
}

void ConfirmDialog::OnDestroy() {
    if (m_YesButton) m_YesButton->onClick.Remove(this, &ConfirmDialog::OnYes);
    if (m_NoButton) m_NoButton->onClick.Remove(this, &ConfirmDialog::OnNo);
    if (m_OkButton) m_OkButton->onClick.Remove(this, &ConfirmDialog::OnOk);
    GUIDialog::OnDestroy();
}

void ConfirmDialog::Initialize() {
    if (!m_Data)
        m_Data = ConfirmData::CreateOneButtonDialog(localization->Localize("ID_NoData"),
                                                    localization->Localize("ID_DialogDidntReceiveAnyData"), nullptr,
                                                    localization->Localize("ID_Ok"), true);
    m_Unanswered = true;
    m_Title->SetText(m_Data->titleName);
    m_Text->SetText(m_Data->textName);
    m_NormalLook->SetActive(!m_Data->isError);
    m_ErrorLook->SetActive(m_Data->isError);
    const bool oneButton = m_Data->isOneButton();
    m_Bottom1->SetActive(oneButton);
    m_Bottom2->SetActive(!oneButton);
    if (oneButton) {
        m_OkText->SetText(m_Data->button1Name);
    } else {
        m_YesText->SetText(m_Data->button1Name);
        m_NoText->SetText(m_Data->button2Name);
    }
    m_Action = m_Data->clickedAction;
}

void ConfirmDialog::OnBack() {
    if (m_Data && !m_Data->isOneButton())
        OnNo();
    else
        OnOk();
}

void ConfirmDialog::OnYes() { Answer("Yes Clicked", true); }
void ConfirmDialog::OnNo() { Answer("No Clicked", false); }
void ConfirmDialog::OnOk() { Answer("Ok Clicked", true); }

void ConfirmDialog::Answer(const char* logLine, bool answer) {
    // One answer a showing: a second press during the hide finds nothing left to answer.
    if (!m_Unanswered) return;
    Engine::Log::Info("{}", logLine);
    m_Unanswered = false;
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    // The callback may ask again or unload the scene: take it out of the dialog first.
    auto action = std::exchange(m_Action, nullptr);
    if (action) action(answer);
}

void ConfirmDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Hidden without an answer (closed with other dialogs) or answered: either way the next question's turn.
    m_Unanswered = false;
    if (m_Queue.empty() || destroyed()) return;
    auto next = m_Queue.front();
    m_Queue.pop_front();
    ShowDialog(next);
}

}  // namespace Kelvo
