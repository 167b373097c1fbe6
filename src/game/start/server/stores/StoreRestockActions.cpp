/*
 * Implements the restock request shared by five feature stores. A constructor notes the time and
 * the restocks left, and the paid one also posts the cost. On success the reply's record is loaded
 * into the store's model. The template bodies stay in this file and are instantiated at its end
 * for each pair of result and model.
 */
#include "game/start/server/stores/StoreRestockActions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(RestockAllianceStoreResult);
KELVO_REGISTER(RestockArenaStoreResult);
KELVO_REGISTER(RestockDarkZoneStoreResult);
KELVO_REGISTER(RestockVersusStoreResult);
KELVO_REGISTER(RestockAllianceStoreAction);
KELVO_REGISTER(RestockAllianceStoreWithAdAction);
KELVO_REGISTER(RestockArenaStoreAction);
KELVO_REGISTER(RestockArenaStoreWithAdAction);
KELVO_REGISTER(RestockDarkZoneStoreAction);
KELVO_REGISTER(RestockDarkZoneStoreWithAdAction);
KELVO_REGISTER(RestockVersusStoreAction);
KELVO_REGISTER(RestockVersusStoreActionWithAd);
KELVO_REGISTER(RestockBlackMarketStoreResult);
KELVO_REGISTER(RestockBlackMarketStoreAction);
KELVO_REGISTER(RestockBlackMarketWithAdAction);

template <class TResult, class TModel>
StoreRestockActionOf<TResult, TModel>::StoreRestockActionOf(int32_t cost, Engine::Ref<TModel> model,
                                                            StoreRestocks restocks)
    : startActionTime(static_cast<float>(Engine::Time::unscaledTime())),
      currencySpent(static_cast<float>(cost)),
      restocksAvailable(restocks.remaining),
      hasUnlimitedRestocks(restocks.unlimited),
      m_Model(std::move(model)) {
    // The base class depends on TResult, so postData is only found through this->.
    this->postData["cost"] = CommandText::Int(cost);
}

// Leaves currencySpent at its default of 0 and the form without a cost.
template <class TResult, class TModel>
StoreRestockActionOf<TResult, TModel>::StoreRestockActionOf(Engine::Ref<TModel> model, StoreRestocks restocks)
    : startActionTime(static_cast<float>(Engine::Time::unscaledTime())),
      restocksAvailable(restocks.remaining),
      m_Model(std::move(model)) {}

template <class TResult, class TModel>
void StoreRestockActionOf<TResult, TModel>::OnSuccess() {
    const auto& record = this->serverResult()->record;
    // Not every record type has to have a restockCount: the requires check drops the log at
    // compile time for one that lacks it. The null check guards the log alone, and Load below gets
    // the record as it came.
    if constexpr (requires { record->restockCount; })
        if (record) Engine::Log::Info("#Server# {} restockCount = {}", this->id(), record->restockCount);
    m_Model->Load(record);
}

// A store with a new result or model needs its own line here, or its actions will not link. The
// paid and the ad's action of one store share a line.
template class StoreRestockActionOf<RestockAllianceStoreResult, Alliances::AlliancePlayerData>;
template class StoreRestockActionOf<RestockArenaStoreResult, ArenaData>;
template class StoreRestockActionOf<RestockDarkZoneStoreResult, DarkZoneData>;
template class StoreRestockActionOf<RestockVersusStoreResult, PVP::PlayerVsPlayerData>;
template class StoreRestockActionOf<RestockBlackMarketStoreResult, BlackMarketStore>;

}  // namespace Kelvo
