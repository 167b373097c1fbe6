/*
 * Runs a stores-tab button from showing to tap. A derived class hands over its services through
 * UseServices, FirstInitialize wires the click, Initialize draws the button and subscribes to
 * wallet and store, and OnDisable undoes the subscriptions. A tap passes the store to the dialog
 * through the shared DialogCache.
 */
#include "game/menu/shop/stores/OpenStoreButton.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/store/IStoreData.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/menu/shop/stores/StoreLockedDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(OpenStoreButton);

namespace {
constexpr float kBalanceSpacing = 15;
}  // namespace

void OpenStoreButton::Describe(Engine::Type<OpenStoreButton>& type) {
    type.Name("Kelvo::OpenStoreButton").Base<StoreButton>().Field("m_Notification", &OpenStoreButton::m_Notification);
}

// Without a menu both dialog references stay empty, and a tap then does nothing.
void OpenStoreButton::UseServices(Engine::Ref<Wallet> wallet, Engine::Ref<DialogCache> dialogCache,
                                  Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                  Engine::Ref<Tarnwick::Core::GUIMenu> menu) {
    m_Wallet = std::move(wallet);
    m_DialogCache = std::move(dialogCache);
    m_GuiModule = std::move(guiModule);
    if (!menu) return;
    m_StoreDialog = menu->Reference<StoreDialog>();
    m_StoreLockedDialog = menu->Reference<StoreLockedDialog>();
}

void OpenStoreButton::FirstInitialize() {
    if (m_Button) m_Button->onClick.Add(this, &OpenStoreButton::OnClick);
}

void OpenStoreButton::Initialize() {
    // The lock state comes first because ShowBadge reads m_IsLocked and hides the badge on a
    // locked button.
    SetLocked(IsClosed());
    ShowBalances();
    ShowBadge();
    // The flag keeps a repeated Initialize from subscribing twice. A missing wallet returns before
    // the flag is set, so a later call can still subscribe.
    if (!m_Wallet || std::exchange(m_EventsConnected, true)) return;
    m_Wallet->data()->CurrencyChanged.Add(this, &OpenStoreButton::OnCurrencyChanged);
    // The store is remembered because storeData() may return a different one later, and the
    // handler has to be removed from the store it was added to.
    m_FollowedStore = storeData();
    if (m_FollowedStore) m_FollowedStore->StoreSeen.Add(this, &OpenStoreButton::ShowBadge);
}

void OpenStoreButton::ShowBalance(Engine::Image* icon, Engine::Text* amount, CurrencyType type) const {
    if (!m_Wallet || !icon || !amount) return;
    Tarnwick::Core::GuiTools::CenterIconAndAmount(
        *icon, *amount, Tarnwick::Core::NumberFormatting::Format(m_Wallet->data()->GetCurrency(type)), kBalanceSpacing);
}

void OpenStoreButton::ShowBadge() {
    const auto store = storeData();
    if (m_Notification) m_Notification->SetActive(!m_IsLocked && store && store->hasStoreNotification());
}

void OpenStoreButton::OnCurrencyChanged(CurrencyType type, int32_t, int32_t, TransactionTag) {
    if (PaidIn(type)) ShowBalances();
}

void OpenStoreButton::OnClick() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    const auto store = storeData();
    // The locked case is decided before the checks below, since it needs neither a store nor the
    // store dialog.
    if (m_IsLocked) return OnLockedClick();
    if (!store || !dialog || !m_DialogCache || !m_GuiModule) return;
    // The cache is filled before the dialog is shown, so the dialog can find its store there.
    m_DialogCache->SetStoreData(store);
    m_DialogCache->SetCanChangeStore(true);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void OpenStoreButton::OnLockedClick() {
    const auto dialog = m_StoreLockedDialog ? m_StoreLockedDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_GuiModule) return;
    // The store may be null here: by default a button counts as closed exactly when it has none.
    m_DialogCache->SetStoreData(storeData());
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void OpenStoreButton::OnDisable() {
    // Clearing the flag lets the next Initialize subscribe again; if nothing was connected, there
    // is nothing to remove.
    if (std::exchange(m_EventsConnected, false)) {
        if (m_Wallet) m_Wallet->data()->CurrencyChanged.Remove(this, &OpenStoreButton::OnCurrencyChanged);
        if (m_FollowedStore) m_FollowedStore->StoreSeen.Remove(this, &OpenStoreButton::ShowBadge);
        m_FollowedStore = {};
    }
    StoreButton::OnDisable();
}

}  // namespace Kelvo
