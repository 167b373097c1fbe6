/*
 * Declares the dialog that offers two accounts for one login provider. Its state comes from three
 * sources: described widgets, services handed to Construct, and the accounts and provider given to
 * ShowDialog for each showing. The private methods form one chain, from a click through Confirm to
 * ChangeAccount and, for a switch, ReLoginAsync.
 */
#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/server/accounts/FirebaseAccount.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class Authentication;
class ILoginProvider;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AccountsDialog;
class ChooseAccountRecord;
class ConfirmAccountDialog;
class ConfirmDialog;
class MissionManager;
class PlayerManager;
class PreloadedNameCharactersManager;
class ScreenCache;
class ServiceConnectGuiManager;
class TutorialManager;
class WaitingOverlay;

/// The choice when a login provider belongs to another of the player's accounts already: that account side by
/// side with the current one. Picking the other switches the game to it; picking the current one connects the
/// provider to it.
class ChooseAccountDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ChooseAccountDialog>& type);
    void Construct(Engine::Ref<Tarnwick::Core::Authentication> authentication, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<MissionManager> missionManager, Engine::Ref<TutorialManager> tutorialManager,
                   Engine::Ref<ScreenCache> screenCache, Engine::Ref<PreloadedNameCharactersManager> preloadedNames,
                   Engine::Ref<ConfirmAccountDialog> confirmAccountDialog, Engine::Ref<AccountsDialog> accountsDialog,
                   Engine::Ref<WaitingOverlay> waitingOverlay,
                   Engine::Ref<ServiceConnectGuiManager> serviceConnectGuiManager);

    // The previous account is the one already connected to the provider; the current one is the
    // account being played.
    void ShowDialog(Tarnwick::Core::FirebaseAccount previousAccount, Tarnwick::Core::FirebaseAccount currentAccount,
                    Engine::Ref<Tarnwick::Core::ILoginProvider> provider);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    // The back action counts as closing: the window hides and neither account changes.
    void OnBack() override { OnCloseClicked(); }

private:
    void OnPreviousClicked();
    void OnNextClicked();
    void OnCloseClicked();
    // Asks for confirmation first; the change starts only from its callback.
    void Confirm(bool choosePrevious);
    // Reads the stored accounts and provider, so they must stay set until the task has finished
    // with them.
    Engine::Task<> ChangeAccount(bool choosePrevious);
    // Used only after a successful switch; linking keeps the present login.
    Engine::Task<> ReLoginAsync();
    void HideWaiting();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Text;
    // The widget showing the account, not the account itself, which is in m_PreviousAccountData.
    Engine::Ref<ChooseAccountRecord> m_PreviousAccount;
    Engine::Ref<ChooseAccountRecord> m_CurrentAccount;
    Engine::Ref<Engine::Button> m_CloseButton;

    // Services from Construct, kept for the life of the dialog.
    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<PreloadedNameCharactersManager> m_PreloadedNames;
    Engine::Ref<ConfirmAccountDialog> m_ConfirmAccountDialog;
    Engine::Ref<AccountsDialog> m_AccountsDialog;
    Engine::Ref<WaitingOverlay> m_WaitingOverlay;
    Engine::Ref<ServiceConnectGuiManager> m_ServiceConnectGuiManager;
    // Empty until the first ShowDialog; Initialize and Confirm do nothing while either account is
    // missing. Held by value, so the account type needs its full definition here.
    std::optional<Tarnwick::Core::FirebaseAccount> m_PreviousAccountData;
    std::optional<Tarnwick::Core::FirebaseAccount> m_CurrentAccountData;
    Engine::Ref<Tarnwick::Core::ILoginProvider> m_Provider;
};

}  // namespace Kelvo
