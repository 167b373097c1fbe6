#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Container;
class Image;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class Authentication;
class IGDPRModule;
}  // namespace Tarnwick::Core
namespace Kelvo::HelpShift {
class HelpShiftManager;
}

namespace Kelvo {

class AccountGuiRecord;
class DeleteAccountDialog;
class ServiceConnectGuiManager;
class ServiceConnectGuiRecord;

/// The player's accounts: the signed-in account with its profile, a row per login provider to connect it to
/// (while the consent allows game services), the support desk (its button does the opening itself) and the
/// request to delete the account.
class AccountsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AccountsDialog>& type);
    void Construct(Engine::Ref<Engine::Container> diContainer,
                   Engine::Ref<Tarnwick::Core::Authentication> authentication,
                   Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                   Engine::Ref<ServiceConnectGuiManager> serviceConnectGuiManager,
                   Engine::Ref<DeleteAccountDialog> deleteAccountDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule = {});

    /// The height of one provider row, and what the provider panel holds besides its rows.
    static constexpr float kRowHeight = 138;
    static constexpr float kPanelBase = 216;
    /// The space between the provider panel and the account panel below it.
    static constexpr float kAccountsGap = 78;
    /// Where the first added separator and row stand below the panel's top.
    static constexpr float kSeparatorTop = 180;
    static constexpr float kRowTop = 249;

    void ShowDialog();
    /// Shows the rows again while the dialog is up, after a link.
    void UpdateDialog();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnBack() override { OnCloseClicked(); }

private:
    void ShowProviders();
    void SetServiceRecords(size_t count);
    void AddServiceRecord(size_t order);
    void OnDeleteClicked();
    void OnCloseClicked();
    void OnServiceConnectClicked(const std::string& providerId);
    Engine::Task<> Connect(std::string providerId);
    bool gameServicesAllowed() const;

    Engine::Ref<Engine::RectTransform> m_ServiceRectTransform;
    std::vector<Engine::Ref<ServiceConnectGuiRecord>> m_ServicesRecords;
    std::vector<Engine::Ref<Engine::Image>> m_ServiceSeparators;
    Engine::Ref<Engine::RectTransform> m_AccountsRectTransform;
    Engine::Ref<AccountGuiRecord> m_AccountRecord;
    Engine::Ref<Engine::Button> m_DeleteButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
    Engine::Ref<ServiceConnectGuiManager> m_ServiceConnectGuiManager;
    Engine::Ref<DeleteAccountDialog> m_DeleteAccountDialog;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
};

}  // namespace Kelvo
