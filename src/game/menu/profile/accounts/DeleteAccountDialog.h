#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class InputField;
class Text;
}  // namespace Engine
namespace Kelvo::HelpShift {
class HelpShiftManager;
}

namespace Kelvo {

/// The request to delete the account and its personal data, in three screens of one window: what happens, with
/// an address for the answer; the confirmation word typed; and the notice that the request was filed.
class DeleteAccountDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<DeleteAccountDialog>& type);
    void Construct(Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager);

    /// The days the explanation and the closing notice quote.
    static constexpr int DAYS = 7;
    static constexpr float kScreenChangeSeconds = 0.3f;
    static constexpr const char* MAIL_REGEX_STRING =
        "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9-]+(?:\\.[a-zA-Z0-9-]+)*";

    void ShowDialog();
    /// True when an address is found anywhere in the text.
    static bool IsMail(const std::string& text);

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnCloseClicked(); }

private:
    void OnContinueClicked();
    void OnDeleteClicked();
    void OnCloseClicked();
    void OnMailInputUpdated(const std::string& text);
    void OnDeleteInputUpdated(const std::string& text);
    void JudgeDeleteButton(const std::string& typed);
    void AnimateScreens(const Engine::Ref<Engine::CanvasGroup>& from, const Engine::Ref<Engine::CanvasGroup>& to);
    void StopAnimation();
    static void SetScreen(Engine::CanvasGroup& screen, bool shown);

    Engine::Ref<Engine::CanvasGroup> m_FirstCanvasGroup;
    Engine::Ref<Engine::Text> m_SubscriptionText;
    Engine::Ref<Engine::InputField> m_MailField;
    Engine::Ref<Engine::Text> m_MailInfoText;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::CanvasGroup> m_SecondCanvasGroup;
    Engine::Ref<Engine::Text> m_DeleteText;
    Engine::Ref<Engine::InputField> m_DeleteField;
    Engine::Ref<Engine::Button> m_DeleteButton;
    Engine::Ref<Engine::CanvasGroup> m_ThirdCanvasGroup;
    Engine::Ref<Engine::Text> m_FinalText;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
    std::string m_ConfirmWord;
    bool m_IsAnimating = false;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
