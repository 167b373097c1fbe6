/*
 * Hands the shared token stock the member pointers of the alliance slot type and serializes the
 * slots as JSON, which the buying endpoint reads back into that type.
 */
#include "local/server/alliances/AllianceStoreStock.h"

#include "engine/data/JsonSerializer.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/store/TokenStock.h"

namespace Kelvo::Local {

Engine::Json AllianceStoreStock::Slots() {
    using Slot = Alliances::AllianceStoreItemRaw;
    return Engine::JsonSerializer::Write(
        TokenStock::Slots(TokenStockName::Alliance,
                          TokenSlotColumns<Slot>{&Slot::price, &Slot::allianceLevelRequirement, &Slot::guiValue}));
}

}  // namespace Kelvo::Local
