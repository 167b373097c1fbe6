/*
 * Listens to the wallet's change notices for one currency and fires when a change carries the
 * balance from the limit or above to below it. The constructor subscribes and Dispose
 * unsubscribes; the destructor calls Dispose too, so that no notice reaches a destroyed trigger.
 */
#include "game/liveops/offers/triggers/LowCurrencyOfferTrigger.h"

#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

LowCurrencyOfferTrigger::LowCurrencyOfferTrigger(Engine::Ref<Wallet> wallet,
                                                 Engine::Ref<PlayerDetailManager> playerDetail,
                                                 const OfferTriggerInfo& info, CurrencyType currency)
    : OfferTriggerBase(std::move(playerDetail), info),
      m_Wallet(std::move(wallet)),
      m_Currency(currency),
      m_Limit(IntParameter(info)) {
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->CurrencyChanged.Add(this, &LowCurrencyOfferTrigger::OnCurrencyChanged);
}

LowCurrencyOfferTrigger::~LowCurrencyOfferTrigger() { Dispose(); }

void LowCurrencyOfferTrigger::Dispose() {
    if (m_Wallet && m_Wallet->data()) m_Wallet->data()->CurrencyChanged.RemoveAll(this);
}

void LowCurrencyOfferTrigger::OnCurrencyChanged(CurrencyType type, int32_t balance, int32_t change, TransactionTag) {
    // With a limit of 100, a balance of 90 after a change of -20 was 110 before and crosses; 80
    // after -10 was 90 and does not.
    if (type != m_Currency || didTrigger() || !CrossesBelow(balance, change, m_Limit)) return;
    SetWindowsOnCrossing();
    TryExecute();
}

void LowCurrencyOfferTrigger::SetWindowsOnCrossing() {
    // Shown when the player is back on the game modes; gold short at the find-currency dialog waits for it to close.
    ShowBefore("Kelvo::GameModesScreen");
    if (m_Currency == CurrencyType::Hard) ShowAfter("Kelvo::FindCurrencyDialog");
}

}  // namespace Kelvo
