/*
 * Fires on ticket shortage at two moments: the inherited trigger is set up for the ticket
 * currency, and an extra listener compares the wallet's balance with a limit when the player
 * continues from a quick play's end.
 */
#include "game/liveops/offers/triggers/QuickWinTicketsOfferTrigger.h"

#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

QuickWinTicketsOfferTrigger::QuickWinTicketsOfferTrigger(Engine::Ref<Wallet> wallet,
                                                         Tarnwick::Core::EventAggregator* aggregator,
                                                         Engine::Ref<PlayerDetailManager> playerDetail,
                                                         const OfferTriggerInfo& info)
    : NotEnoughIntelOfferTrigger(aggregator, std::move(playerDetail), info, CurrencyType::QuickWinTicket),
      m_Wallet(std::move(wallet)),
      m_Limit(IntParameter(info)) {
    Listen<QuickPlayEndContinueClickedEvent>(
        [this](const Engine::Ref<QuickPlayEndContinueClickedEvent>&) { OnContinueClicked(); });
}

void QuickWinTicketsOfferTrigger::OnContinueClicked() {
    // The comparison is strict: with a limit of 5, a balance of 4 fires and 5 does not. A missing
    // wallet or missing data counts as no shortage.
    if (m_Wallet && m_Wallet->data() && m_Wallet->data()->GetCurrency(CurrencyType::QuickWinTicket) < m_Limit)
        TryExecute();
}

}  // namespace Kelvo
