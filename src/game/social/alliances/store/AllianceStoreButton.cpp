#include "game/social/alliances/store/AllianceStoreButton.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/store/AllianceStore.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceStoreButton);

namespace {
constexpr float kBalanceSpacing = 15;
}  // namespace

void AllianceStoreButton::Describe(Engine::Type<AllianceStoreButton>& type) {
    type.Name("Kelvo::Alliances::AllianceStoreButton")
        .Base<StoreButton>()
        .Field("m_TokenAmount", &AllianceStoreButton::m_TokenAmount)
        .Field("m_TokenIcon", &AllianceStoreButton::m_TokenIcon)
        .Field("m_Notification", &AllianceStoreButton::m_Notification);
}

void AllianceStoreButton::Construct(Engine::Optional<Engine::Ref<AllianceStore>> store,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Store = std::move(store.value);
    m_Wallet = std::move(wallet.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_StoreDialog = menu.value->Reference<StoreDialog>();
}

Engine::Ref<IStoreData> AllianceStoreButton::storeData() const {
    return m_Store ? Engine::Ref<IStoreData>(m_Store.get()) : Engine::Ref<IStoreData>();
}

void AllianceStoreButton::FirstInitialize() {
    if (m_Button) m_Button->onClick.Add(this, &AllianceStoreButton::OnClick);
}

void AllianceStoreButton::Initialize() {
    SetLocked(!m_Store || !m_Store->isAccessible());
    ShowBalance();
    ShowBadge();
    if (!m_Wallet || std::exchange(m_EventsConnected, true)) return;
    m_Wallet->data()->CurrencyChanged.Add(this, &AllianceStoreButton::OnCurrencyChanged);
    if (m_Store) m_Store->StoreSeen.Add(this, &AllianceStoreButton::ShowBadge);
}

void AllianceStoreButton::ShowBalance() {
    if (!m_Wallet || !m_TokenIcon || !m_TokenAmount) return;
    Tarnwick::Core::GuiTools::CenterIconAndAmount(
        *m_TokenIcon, *m_TokenAmount,
        Tarnwick::Core::NumberFormatting::Format(m_Wallet->data()->GetCurrency(CurrencyType::AllianceToken)),
        kBalanceSpacing);
}

void AllianceStoreButton::ShowBadge() {
    if (m_Notification) m_Notification->SetActive(!m_IsLocked && m_Store && m_Store->hasStoreNotification());
}

void AllianceStoreButton::OnCurrencyChanged(CurrencyType type, int32_t, int32_t, TransactionTag) {
    if (type == CurrencyType::AllianceToken) ShowBalance();
}

void AllianceStoreButton::OnClick() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    if (m_IsLocked || !dialog || !m_DialogCache || !m_GuiModule) return;
    m_DialogCache->SetStoreData(storeData());
    m_DialogCache->SetCanChangeStore(true);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceStoreButton::OnDisable() {
    if (std::exchange(m_EventsConnected, false)) {
        if (m_Wallet) m_Wallet->data()->CurrencyChanged.Remove(this, &AllianceStoreButton::OnCurrencyChanged);
        if (m_Store) m_Store->StoreSeen.Remove(this, &AllianceStoreButton::ShowBadge);
    }
    StoreButton::OnDisable();
}

}  // namespace Kelvo::Alliances
