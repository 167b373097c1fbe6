/*
 * Listens to the energy data's change notices and rebuilds the earlier amount from the new amount
 * and the signed change, to tell whether the limit was crossed. The subscription lasts from the
 * constructor until Dispose.
 */
#include "game/liveops/offers/triggers/LowEnergyOfferTrigger.h"

#include "game/model/data/core/EnergyData.h"
#include "game/model/energy/EnergyManager.h"

namespace Kelvo {

LowEnergyOfferTrigger::LowEnergyOfferTrigger(Engine::Ref<EnergyManager> energy,
                                             Engine::Ref<PlayerDetailManager> playerDetail,
                                             const OfferTriggerInfo& info)
    : OfferTriggerBase(std::move(playerDetail), info), m_Energy(std::move(energy)), m_Limit(IntParameter(info)) {
    if (m_Energy && m_Energy->data())
        m_Energy->data()->EnergyChanged.Add(this, &LowEnergyOfferTrigger::OnEnergyChanged);
}

LowEnergyOfferTrigger::~LowEnergyOfferTrigger() { Dispose(); }

void LowEnergyOfferTrigger::Dispose() {
    if (m_Energy && m_Energy->data()) m_Energy->data()->EnergyChanged.RemoveAll(this);
}

void LowEnergyOfferTrigger::OnEnergyChanged(int32_t energy, int32_t change) {
    if (change >= 0 || didTrigger()) return;
    // With a limit of 10, energy 7 after -5 was 12 before and fires; 7 after -2 was 9 and does
    // not.
    const int64_t before = static_cast<int64_t>(energy) - change;
    if (energy < m_Limit && before >= m_Limit) TryExecute();
}

}  // namespace Kelvo
