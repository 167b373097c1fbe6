#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/OfferTriggerBase.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class Wallet;

/// Fires when a currency's balance crosses below the trigger's limit: it was at least the limit before a change and
/// is below it after.
class LowCurrencyOfferTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "SoftCurrencyBelowThreshold";
    LowCurrencyOfferTrigger(Engine::Ref<Wallet> wallet, Engine::Ref<PlayerDetailManager> playerDetail,
                            const OfferTriggerInfo& info, CurrencyType currency = CurrencyType::Soft);
    ~LowCurrencyOfferTrigger() override;
    void Dispose() override;

protected:
    /// Where the offer shows once the balance has crossed: bucks and gold wait for the game modes.
    virtual void SetWindowsOnCrossing();

private:
    void OnCurrencyChanged(CurrencyType type, int32_t balance, int32_t change, TransactionTag tag);

    Engine::Ref<Wallet> m_Wallet;
    CurrencyType m_Currency;
    int32_t m_Limit = 0;
};

}  // namespace Kelvo
