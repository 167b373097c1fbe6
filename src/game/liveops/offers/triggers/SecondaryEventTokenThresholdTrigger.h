#pragma once
#include "game/liveops/offers/triggers/EventTokenThresholdTrigger.h"

namespace Kelvo {

/// Fires once a game when the seasonal cycle's tokens cross below the threshold (the second parameter) while a
/// seasonal cycle of the trigger's theme (the first) runs.
class SecondaryEventTokenThresholdTrigger : public EventTokenThresholdTrigger {
public:
    static constexpr const char* kId = "SecondaryEventTokenBelowThreshold";
    SecondaryEventTokenThresholdTrigger(Cycles cycles, Engine::Ref<Wallet> wallet,
                                        Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);

protected:
    bool IsForRunningCycle() const override;

private:
    CycleTheme m_Theme;
};

}  // namespace Kelvo
