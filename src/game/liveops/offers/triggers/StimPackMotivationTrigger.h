#pragma once
#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

/// Fires when the dialog of a worn-out hero closes while the player has no stimulation pack of its mode left.
template <class TDismissed, CurrencyType Pack>
class StimPackMotivationTrigger : public EventOfferTrigger<TDismissed> {
public:
    StimPackMotivationTrigger(Engine::Ref<Wallet> wallet, Tarnwick::Core::EventAggregator* aggregator,
                              Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
        : EventOfferTrigger<TDismissed>(aggregator, std::move(playerDetail), info), m_Wallet(std::move(wallet)) {}

protected:
    void OnEvent(const Engine::Ref<TDismissed>&) override {
        if (m_Wallet && m_Wallet->data() && m_Wallet->data()->GetCurrency(Pack) < 1) this->TryExecute();
    }

private:
    Engine::Ref<Wallet> m_Wallet;
};

}  // namespace Kelvo
