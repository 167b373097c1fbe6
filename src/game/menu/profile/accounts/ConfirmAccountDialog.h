/*
 * Declares the confirmation step between picking an account and changing it. A caller passes in
 * both accounts, the choice and a callback, and the dialog answers through that callback with a
 * bool.
 */
#pragma once
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/server/accounts/FirebaseAccount.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class ILoginProvider;
}

namespace Kelvo {

class ChooseAccountRecord;
class PreloadedNameCharactersManager;

/// The last word before the game recovers the other account or connects the provider to the current one: the
/// picked account, and what confirming it does.
class ConfirmAccountDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ConfirmAccountDialog>& type);
    void Construct(Engine::Ref<PreloadedNameCharactersManager> preloadedNames);

    // Both accounts are needed whichever was picked, because the text names both. The returnAction
    // receives true for confirm.
    void ShowDialog(Tarnwick::Core::FirebaseAccount previousAccount, Tarnwick::Core::FirebaseAccount currentAccount,
                    Engine::Ref<Tarnwick::Core::ILoginProvider> provider, bool choosePrevious,
                    std::function<void(bool)> returnAction);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Back takes the same path as the close button, so it never confirms.
    void OnBack() override { OnCloseClicked(); }

private:
    void OnConfirmClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Text;
    // Shows only the picked account, and its button is the confirm button.
    Engine::Ref<ChooseAccountRecord> m_AccountRecord;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<PreloadedNameCharactersManager> m_PreloadedNames;
    std::optional<Tarnwick::Core::FirebaseAccount> m_PreviousAccountData;
    std::optional<Tarnwick::Core::FirebaseAccount> m_CurrentAccountData;
    Engine::Ref<Tarnwick::Core::ILoginProvider> m_Provider;
    // True when the previous account was picked. ShowDialog sets it for each showing.
    bool m_ChoosePrevious = false;
    // May be empty, and is emptied whenever the dialog is disabled, so it is tested before each
    // call.
    std::function<void(bool)> m_Action;
};

}  // namespace Kelvo
