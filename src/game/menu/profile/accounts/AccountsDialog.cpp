/*
 * Builds the accounts dialog anew from the authentication state each time Initialize runs, on
 * showing or after a successful connection, so its steps must bear repeating. Consent decides
 * whether the provider panel appears; if it does, the panel is sized to the number of providers,
 * the account panel is moved below it, and missing rows are cloned from the first one. A tap on a
 * row goes through its callback to Connect, which leads back to Initialize when the link succeeds.
 */
#include "game/menu/profile/accounts/AccountsDialog.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/ILoginProvider.h"
#include "framework/server/consent/GdprConsent.h"
#include "game/menu/profile/accounts/AccountGuiRecord.h"
#include "game/menu/profile/accounts/DeleteAccountDialog.h"
#include "game/menu/profile/accounts/ServiceConnectGuiManager.h"
#include "game/menu/profile/accounts/ServiceConnectGuiRecord.h"
#include "game/menu/support/HelpShiftManager.h"
#include "game/start/consent/GDPRExtensions.h"

namespace Kelvo {

KELVO_REGISTER(AccountsDialog);

void AccountsDialog::Describe(Engine::Type<AccountsDialog>& type) {
    using T = AccountsDialog;
    type.Name("Kelvo::AccountsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_ServiceRectTransform", &T::m_ServiceRectTransform)
        .Field("m_ServicesRecords", &T::m_ServicesRecords)
        .Field("m_ServiceSeparators", &T::m_ServiceSeparators)
        .Field("m_AccountsRectTransform", &T::m_AccountsRectTransform)
        .Field("m_AccountRecord", &T::m_AccountRecord)
        .Field("m_DeleteButton", &T::m_DeleteButton)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void AccountsDialog::Construct(Engine::Ref<Engine::Container> diContainer,
                               Engine::Ref<Tarnwick::Core::Authentication> authentication,
                               Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                               Engine::Ref<ServiceConnectGuiManager> serviceConnectGuiManager,
                               Engine::Ref<DeleteAccountDialog> deleteAccountDialog,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule) {
    m_DiContainer = std::move(diContainer);
    m_Authentication = std::move(authentication);
    m_HelpShiftManager = std::move(helpShiftManager);
    m_ServiceConnectGuiManager = std::move(serviceConnectGuiManager);
    m_DeleteAccountDialog = std::move(deleteAccountDialog);
    // The consent module is optional, and gameServicesAllowed reads a null one as no consent.
    m_GdprModule = std::move(gdprModule.value);
}

void AccountsDialog::ShowDialog() { m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void AccountsDialog::UpdateDialog() {
    // A connection can finish after the dialog was closed; a hidden dialog is left as it is.
    if (gameObject().activeInHierarchy()) Initialize();
}

void AccountsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_DeleteButton) m_DeleteButton->onClick.Add(this, &AccountsDialog::OnDeleteClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &AccountsDialog::OnCloseClicked);
    // Reaches just the rows present at this moment. Rows cloned later get the same callback in
    // AddServiceRecord.
    for (const auto& row : m_ServicesRecords)
        if (row) row->FirstInitialize([this](const std::string& id) { OnServiceConnectClicked(id); });
}

void AccountsDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_ServiceRectTransform) m_ServiceRectTransform->gameObject().SetActive(gameServicesAllowed());
    if (gameServicesAllowed()) ShowProviders();
    // The primary account is read only once authentication is ready; until then the record keeps
    // what it showed.
    if (m_AccountRecord && m_Authentication->isModuleReady())
        m_AccountRecord->Initialize(m_Authentication->primaryAccount(), true);
}

bool AccountsDialog::gameServicesAllowed() const {
    // The order matters: the module must exist and hold a consent before that consent is looked
    // into.
    return m_GdprModule && m_GdprModule->hasConsent() && GDPRExtensions::HasGameServices(m_GdprModule->consent());
}

void AccountsDialog::ShowProviders() {
    const auto& providers = m_Authentication->loginProviders();
    const size_t count = providers.size();
    // With three providers the panel is 3 * 138 + 216 = 630 high, and the account panel below goes
    // to y = -(630 + 78) = -708.
    const float height = static_cast<float>(count) * kRowHeight + kPanelBase;
    if (m_ServiceRectTransform) {
        m_ServiceRectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
        // A layout element, where there is one, gets the same height as the rect, so the two do
        // not disagree.
        if (auto layout = m_ServiceRectTransform->GetComponent<Engine::LayoutElement>())
            layout->SetPreferredSize(1, height);
    }
    if (m_AccountsRectTransform) {
        const auto at = m_AccountsRectTransform->anchoredPosition();
        m_AccountsRectTransform->SetAnchoredPosition({at.x, -(height + kAccountsGap)});
    }
    // Rows are added before the loop below, which walks the rows and not the providers, so that
    // surplus rows get hidden.
    SetServiceRecords(count);
    const auto primary =
        m_Authentication->isModuleReady() ? std::optional(m_Authentication->primaryAccount()) : std::nullopt;
    for (size_t i = 0; i < m_ServicesRecords.size(); ++i) {
        const bool shown = i < count;
        m_ServicesRecords[i]->gameObject().SetActive(shown);
        // A separator stands above each row after the first, and shows with it.
        if (i >= 1 && i - 1 < m_ServiceSeparators.size())
            m_ServiceSeparators[i - 1]->gameObject().SetActive(i <= count);
        // The shown test also keeps the index inside the provider list. Before authentication is
        // ready there is no primary account, and each row reads as not connected.
        if (shown) m_ServicesRecords[i]->Initialize(providers[i], primary && primary->IsConnectedTo(*providers[i]));
    }
}

// Each pass adds one row and one separator until the count is met. Nothing is removed when there
// are fewer providers, so added rows are reused later. Without a first row and a first separator
// to clone, the list stays short.
void AccountsDialog::SetServiceRecords(size_t count) {
    while (m_ServicesRecords.size() < count && !m_ServicesRecords.empty() && !m_ServiceSeparators.empty())
        AddServiceRecord(m_ServicesRecords.size() + 1);
}

// The order counts from 1 and must be the new row's place in the list. For order 3 the offset is 2
// * 138 = 276, which puts the separator at y = -(276 + 180) = -456 and the row at -(276 + 249) =
// -525.
void AccountsDialog::AddServiceRecord(size_t order) {
    // This refers into the vector that grows below, so it must not be used after the push_back of
    // the new row.
    const auto& templateRow = m_ServicesRecords.front();
    Engine::Transform* parent = templateRow->transform().parent();
    const float offset = static_cast<float>(order - 1) * kRowHeight;

    auto separator = Engine::Instantiate(m_ServiceSeparators.front()->gameObject(), parent);
    separator->SetName("Separator " + std::to_string(order));
    separator->transform().SetAsLastSibling();
    separator->transform().SetLocalScale({1, 1, 1});
    auto separatorImage = separator->GetComponent<Engine::Image>();
    auto& separatorRect = separatorImage->rectTransform();
    separatorRect.SetAnchoredPosition({separatorRect.anchoredPosition().x, -(offset + kSeparatorTop)});
    m_ServiceSeparators.push_back(separatorImage);

    auto rowObject = m_DiContainer->Instantiate(templateRow->gameObject(), parent);
    rowObject->SetName("Service Record " + std::to_string(order));
    rowObject->transform().SetAsLastSibling();
    rowObject->transform().SetLocalScale({1, 1, 1});
    auto row = rowObject->GetComponent<ServiceConnectGuiRecord>();
    if (auto rect = rowObject->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -(offset + kRowTop)});
    m_ServicesRecords.push_back(row);
    // The dialog's own FirstInitialize has already passed over the list, so the new row is wired
    // here, before ShowProviders initializes it.
    row->FirstInitialize([this](const std::string& id) { OnServiceConnectClicked(id); });
}

void AccountsDialog::OnDeleteClicked() { m_DeleteAccountDialog->ShowDialog(); }

void AccountsDialog::OnCloseClicked() {
    Engine::Log::Info("Clicked on close in ACCOUNTS DIALOG");
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// The click does not wait for the connection; the task runs on by itself.
void AccountsDialog::OnServiceConnectClicked(const std::string& providerId) { Connect(providerId).Forget(); }

// The id is taken by value because the coroutine outlives the click that passed it by reference. A
// false result leaves the rows untouched.
Engine::Task<> AccountsDialog::Connect(std::string providerId) {
    if (co_await m_ServiceConnectGuiManager->OnServiceConnectClicked(providerId)) UpdateDialog();
}

// Takes back the button listeners added in FirstInitialize before the base class does its own
// clearing up.
void AccountsDialog::OnDestroy() {
    if (m_DeleteButton) m_DeleteButton->onClick.Remove(this, &AccountsDialog::OnDeleteClicked);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &AccountsDialog::OnCloseClicked);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
