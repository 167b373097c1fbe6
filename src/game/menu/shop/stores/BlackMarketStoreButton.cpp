#include "game/menu/shop/stores/BlackMarketStoreButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/store/blackmarket/BlackMarketStore.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(BlackMarketStoreButton);

namespace {
constexpr float kBalanceSpacing = 15;
}  // namespace

void BlackMarketStoreButton::Describe(Engine::Type<BlackMarketStoreButton>& type) {
    using B = BlackMarketStoreButton;
    type.Name("Kelvo::BlackMarketStoreButton")
        .Base<StoreButton>()
        .Field("m_SoftAmount", &B::m_SoftAmount)
        .Field("m_SoftIcon", &B::m_SoftIcon)
        .Field("m_HardAmount", &B::m_HardAmount)
        .Field("m_HardIcon", &B::m_HardIcon)
        .Field("m_Notification", &B::m_Notification);
}

void BlackMarketStoreButton::Construct(Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket,
                                       Engine::Optional<Engine::Ref<Wallet>> wallet,
                                       Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_BlackMarket = std::move(blackMarket.value);
    m_Wallet = std::move(wallet.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_StoreDialog = menu.value->Reference<StoreDialog>();
}

Engine::Ref<IStoreData> BlackMarketStoreButton::storeData() const {
    return m_BlackMarket ? Engine::Ref<IStoreData>(m_BlackMarket.get()) : Engine::Ref<IStoreData>();
}

void BlackMarketStoreButton::FirstInitialize() {
    if (m_Button) m_Button->onClick.Add(this, &BlackMarketStoreButton::OnClick);
}

void BlackMarketStoreButton::Initialize() {
    SetLocked(false);
    ShowBalances();
    ShowBadge();
    if (!m_Wallet || std::exchange(m_EventsConnected, true)) return;
    m_Wallet->data()->CurrencyChanged.Add(this, &BlackMarketStoreButton::OnCurrencyChanged);
    if (m_BlackMarket) m_BlackMarket->StoreSeen.Add(this, &BlackMarketStoreButton::ShowBadge);
}

void BlackMarketStoreButton::ShowBalances() {
    if (!m_Wallet) return;
    const auto& wallet = *m_Wallet->data();
    using Tarnwick::Core::GuiTools;
    using Tarnwick::Core::NumberFormatting;
    if (m_SoftIcon && m_SoftAmount)
        GuiTools::CenterIconAndAmount(*m_SoftIcon, *m_SoftAmount,
                                      NumberFormatting::Format(wallet.GetCurrency(CurrencyType::Soft)),
                                      kBalanceSpacing);
    if (m_HardIcon && m_HardAmount)
        GuiTools::CenterIconAndAmount(*m_HardIcon, *m_HardAmount,
                                      NumberFormatting::Format(wallet.GetCurrency(CurrencyType::Hard)),
                                      kBalanceSpacing);
}

void BlackMarketStoreButton::ShowBadge() {
    if (m_Notification)
        m_Notification->SetActive(!m_IsLocked && m_BlackMarket && m_BlackMarket->hasStoreNotification());
}

void BlackMarketStoreButton::OnCurrencyChanged(CurrencyType type, int32_t, int32_t, TransactionTag) {
    if (type == CurrencyType::Soft || type == CurrencyType::Hard) ShowBalances();
}

void BlackMarketStoreButton::OnClick() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_GuiModule || !m_BlackMarket) return;
    m_DialogCache->SetStoreData(storeData());
    m_DialogCache->SetCanChangeStore(true);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void BlackMarketStoreButton::OnDisable() {
    if (std::exchange(m_EventsConnected, false)) {
        if (m_Wallet) m_Wallet->data()->CurrencyChanged.Remove(this, &BlackMarketStoreButton::OnCurrencyChanged);
        if (m_BlackMarket) m_BlackMarket->StoreSeen.Remove(this, &BlackMarketStoreButton::ShowBadge);
    }
    StoreButton::OnDisable();
}

}  // namespace Kelvo
