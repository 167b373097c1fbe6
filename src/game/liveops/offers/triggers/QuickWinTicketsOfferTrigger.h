#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/NotEnoughIntelOfferTrigger.h"

namespace Kelvo {

class Wallet;

/// Fires when the find-currency dialog opens short of quick-win tickets, or when the player goes on from a quick
/// play's end with fewer tickets than the trigger's limit.
class QuickWinTicketsOfferTrigger : public NotEnoughIntelOfferTrigger {
public:
    static constexpr const char* kId = "qwtBelowThreshold";
    QuickWinTicketsOfferTrigger(Engine::Ref<Wallet> wallet, Tarnwick::Core::EventAggregator* aggregator,
                                Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);

private:
    void OnContinueClicked();

    Engine::Ref<Wallet> m_Wallet;
    int32_t m_Limit = 0;
};

}  // namespace Kelvo
