#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/accounts/LinkingResult.h"

namespace Tarnwick::Core {
class Authentication;
class GUIModule;
class ILoginProvider;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ChooseAccountDialog;
class ConfirmDialog;
class WaitingOverlay;

/// Connects the player's account to a login provider: signs in with it, links it to the primary account, or, when
/// another of the player's accounts holds it already, hands the choice between the two to the choose-account
/// dialog. Every outcome is told in the confirm dialog.
class ServiceConnectGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ServiceConnectGuiManager>& type) {
        type.Name("Kelvo::ServiceConnectGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<Tarnwick::Core::Authentication> authentication,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<WaitingOverlay> waitingOverlay, Engine::Ref<ChooseAccountDialog> chooseAccountDialog,
                   Engine::Ref<ConfirmDialog> confirmDialog);

    /// True when the accounts dialog should show its rows again.
    Engine::Task<bool> OnServiceConnectClicked(std::string providerId);

    /// The text id of a failed link's message; `Succeeded` has none.
    static const std::map<Tarnwick::Core::LinkingResult, std::string>& linkingErrorLocId();
    /// Tells the outcome of a link in the confirm dialog: the error, or the success with `successTitle` and
    /// `successText`; `done` follows the success's OK.
    void ShowLinkOutcome(Tarnwick::Core::LinkingResult result, const std::string& successTitle,
                         const std::string& successText, std::function<void()> done = {});
    void ShowError(const std::string& title, const std::string& text);
    void ShowSuccess(const std::string& title, const std::string& text, std::function<void()> done = {});

private:
    Engine::Ref<Tarnwick::Core::ILoginProvider> FindProvider(const std::string& providerId) const;
    Engine::Task<bool> LinkToPrimary(Engine::Ref<Tarnwick::Core::ILoginProvider> provider);
    Engine::Task<> WaitForChoice();
    void HideWaiting();

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<WaitingOverlay> m_WaitingOverlay;
    Engine::Ref<ChooseAccountDialog> m_ChooseAccountDialog;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
};

}  // namespace Kelvo
