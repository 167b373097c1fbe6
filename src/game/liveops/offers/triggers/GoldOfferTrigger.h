#pragma once
#include "game/liveops/offers/triggers/LowCurrencyOfferTrigger.h"

namespace Kelvo {

/// Fires when the gold balance crosses below the trigger's limit.
// TODO(shop): also when the find-currency dialog opens short of gold, once the dialog tells its window events.
class GoldOfferTrigger : public LowCurrencyOfferTrigger {
public:
    static constexpr const char* kId = "HardCurrencyBelowThreshold";
    GoldOfferTrigger(Engine::Ref<Wallet> wallet, Engine::Ref<PlayerDetailManager> playerDetail,
                     const OfferTriggerInfo& info)
        : LowCurrencyOfferTrigger(std::move(wallet), std::move(playerDetail), info, CurrencyType::Hard) {}
};

}  // namespace Kelvo
