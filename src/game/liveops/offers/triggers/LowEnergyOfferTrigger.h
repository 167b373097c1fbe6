#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

class EnergyManager;

/// Fires when spending energy takes it below the trigger's limit; gains never fire it.
class LowEnergyOfferTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "EnergyBelowThreshold";
    LowEnergyOfferTrigger(Engine::Ref<EnergyManager> energy, Engine::Ref<PlayerDetailManager> playerDetail,
                          const OfferTriggerInfo& info);
    ~LowEnergyOfferTrigger() override;
    void Dispose() override;

private:
    void OnEnergyChanged(int32_t energy, int32_t change);

    Engine::Ref<EnergyManager> m_Energy;
    int32_t m_Limit = 0;
};

}  // namespace Kelvo
