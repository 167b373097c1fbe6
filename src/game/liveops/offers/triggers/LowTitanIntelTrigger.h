#pragma once
#include "game/liveops/offers/triggers/LowCurrencyOfferTrigger.h"

namespace Kelvo {

/// Fires when the titan intel crosses below the trigger's limit; the offer waits for the titans screen to close.
class LowTitanIntelTrigger : public LowCurrencyOfferTrigger {
public:
    static constexpr const char* kId = "IntelBelowThreshold";
    LowTitanIntelTrigger(Engine::Ref<Wallet> wallet, Engine::Ref<PlayerDetailManager> playerDetail,
                         const OfferTriggerInfo& info)
        : LowCurrencyOfferTrigger(std::move(wallet), std::move(playerDetail), info, CurrencyType::Intel) {}

protected:
    void SetWindowsOnCrossing() override { ShowAfter("Kelvo::TitansScreen"); }
};

}  // namespace Kelvo
