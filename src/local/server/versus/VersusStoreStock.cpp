/*
 * Builds the versus slots through the shared TokenStock code by naming the slot members it works
 * with; the refill passes Slots itself as the callback, so daily refills and restocks draw on one
 * source.
 */
#include "local/server/versus/VersusStoreStock.h"

#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/store/TokenStock.h"

namespace Kelvo::Local {

std::vector<Engine::Ref<PVP::MultiplayerStoreItemRaw>> VersusStoreStock::Slots() {
    using Slot = PVP::MultiplayerStoreItemRaw;
    return TokenStock::Slots(TokenStockName::Versus,
                             TokenSlotColumns<Slot>{&Slot::tokenPrice, &Slot::teamLevelRequirement, &Slot::guiValue});
}

bool VersusStoreStock::RefillForTheDay(EndpointCall& call, PVP::PlayerVsPlayerDataRaw& record) {
    return TokenStock::RefillForTheDay(call, "versusStoreDay", record, &Slots);
}

}  // namespace Kelvo::Local
