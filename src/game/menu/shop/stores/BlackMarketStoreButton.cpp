/*
 * Ties the black market store and its two currencies to the shared behaviour of OpenStoreButton.
 * Construct keeps the store and passes the other services to UseServices; the base class then
 * calls back into storeData and ShowBalances when it draws the button or handles a tap.
 */
#include "game/menu/shop/stores/BlackMarketStoreButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/store/blackmarket/BlackMarketStore.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(BlackMarketStoreButton);

void BlackMarketStoreButton::Describe(Engine::Type<BlackMarketStoreButton>& type) {
    using B = BlackMarketStoreButton;
    type.Name("Kelvo::BlackMarketStoreButton")
        .Base<OpenStoreButton>()
        .Field("m_SoftAmount", &B::m_SoftAmount)
        .Field("m_SoftIcon", &B::m_SoftIcon)
        .Field("m_HardAmount", &B::m_HardAmount)
        .Field("m_HardIcon", &B::m_HardIcon);
}

void BlackMarketStoreButton::Construct(Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket,
                                       Engine::Optional<Engine::Ref<Wallet>> wallet,
                                       Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_BlackMarket = std::move(blackMarket.value);
    UseServices(std::move(wallet.value), std::move(dialogCache.value), std::move(guiModule.value),
                std::move(menu.value));
}

// The raw pointer converts the store to its interface. Without a store the result is an empty
// reference, for which the base shows no badge and opens no dialog.
Engine::Ref<IStoreData> BlackMarketStoreButton::storeData() const {
    return m_BlackMarket ? Engine::Ref<IStoreData>(m_BlackMarket.get()) : Engine::Ref<IStoreData>();
}

// The currencies drawn here have to match PaidIn, because a wallet change in a currency PaidIn
// rejects does not redraw the balances.
void BlackMarketStoreButton::ShowBalances() {
    ShowBalance(m_SoftIcon.get(), m_SoftAmount.get(), CurrencyType::Soft);
    ShowBalance(m_HardIcon.get(), m_HardAmount.get(), CurrencyType::Hard);
}

}  // namespace Kelvo
