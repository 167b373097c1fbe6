/*
 * Declares the restock replies and requests of five stores from two templates and two macros. A
 * result class binds its JSON-like field name to the common member `record`, and an action class
 * binds a result, a model and an endpoint. Because every result calls its payload `record`, a
 * single OnSuccess can load any of them into the matching model. Each store has two actions, paid
 * and after an ad, which differ in name and endpoint.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/liveops/store/blackmarket/BlackMarketStore.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/start/server/stores/StoreRestocks.h"

// Refills of the feature stores: paid with currency or after a rewarded ad. The reply's record replaces the
// store's.
namespace Kelvo {

/// The reply of a restock: the store's record under `key`.
template <class TRaw>
class RestockResultOf : public Tarnwick::Core::DatabaseResultObject {
public:
    // The shared OnSuccess reads this member by name, whatever key the reply uses for it.
    Engine::Ref<TRaw> record;
};

// Makes a named class of the template, so that it can be registered, and describes the inherited
// member under the store's own key. RestockArenaStoreResult, for example, takes "arenaData" from
// the reply into `record`. The described base is DatabaseResultObject, since RestockResultOf has
// no description of its own.
#define KELVO_RESTOCK_RESULT(Class, Raw, key)                                                                    \
    class Class : public RestockResultOf<Raw> {                                                                  \
    public:                                                                                                      \
        static void Describe(Engine::Type<Class>& type) {                                                        \
            type.Name("Kelvo::" #Class).Base<Tarnwick::Core::DatabaseResultObject>().Field(key, &Class::record); \
        }                                                                                                        \
    };

// The last argument must match the reply's field name.
KELVO_RESTOCK_RESULT(RestockAllianceStoreResult, Alliances::KelvoAlliancePlayerDataRaw, "allianceData")
KELVO_RESTOCK_RESULT(RestockArenaStoreResult, ArenaPlayerDataRaw, "arenaData")
KELVO_RESTOCK_RESULT(RestockDarkZoneStoreResult, DarkZoneDataRaw, "darkZone")
KELVO_RESTOCK_RESULT(RestockVersusStoreResult, PVP::PlayerVsPlayerDataRaw, "versusData")
KELVO_RESTOCK_RESULT(RestockBlackMarketStoreResult, BlackMarketDataRaw, "blackMarket")
#undef KELVO_RESTOCK_RESULT

/// A store's restock: what it cost and what was left, for the analytics, and the model the reply goes into.
template <class TResult, class TModel>
class StoreRestockActionOf : public Tarnwick::Core::ServerActionOf<TResult> {
public:
    void OnSuccess() override;

    // Unscaled engine time at which the action was built, not when it was sent or answered.
    float startActionTime = 0;
    /// 0 for the ad's restock.
    float currencySpent = 0;
    // The count before this restock; the reply does not update it.
    int32_t restocksAvailable = 0;
    bool hasUnlimitedRestocks = false;

    // Public, so that the stores' classes inherit them as they are.
    StoreRestockActionOf() = default;
    /// The paid restock: posts its cost.
    StoreRestockActionOf(int32_t cost, Engine::Ref<TModel> model, StoreRestocks restocks);
    /// The ad's restock: posts nothing.
    StoreRestockActionOf(Engine::Ref<TModel> model, StoreRestocks restocks);

private:
    // Receives the reply's record in OnSuccess, so an action that is to be sent has to be built
    // with one of the constructors that take a model.
    Engine::Ref<TModel> m_Model;
};

// Every class inherits both the paid and the ad's constructor. The class therefore fixes only the
// endpoint, while the constructor the caller picks decides whether a cost is posted: (cost, model,
// restocks) posts it, (model, restocks) does not. A default constructor is not inherited, so the
// macro declares one. The type name is made from the class name, so renaming a class changes its
// described name too.
#define KELVO_RESTOCK_ACTION(Class, Result, Model, endpoint)                  \
    class Class : public StoreRestockActionOf<Result, Model> {                \
    public:                                                                   \
        static void Describe(Engine::Type<Class>& type) {                     \
            type.Name("Kelvo::" #Class).Base<Tarnwick::Core::ServerAction>(); \
        }                                                                     \
        using StoreRestockActionOf::StoreRestockActionOf;                     \
        Class() = default;                                                    \
        std::string id() const override { return endpoint; }                  \
    };

// Keep the result and the model in step within a pair: the two must be one of the combinations
// instantiated in the source file.
KELVO_RESTOCK_ACTION(RestockAllianceStoreAction, RestockAllianceStoreResult, Alliances::AlliancePlayerData,
                     "restockalliancestore")
KELVO_RESTOCK_ACTION(RestockAllianceStoreWithAdAction, RestockAllianceStoreResult, Alliances::AlliancePlayerData,
                     "restockalliancestorewithad")
KELVO_RESTOCK_ACTION(RestockArenaStoreAction, RestockArenaStoreResult, ArenaData, "restockarenastore")
KELVO_RESTOCK_ACTION(RestockArenaStoreWithAdAction, RestockArenaStoreResult, ArenaData, "restockarenastorewithad")
KELVO_RESTOCK_ACTION(RestockDarkZoneStoreAction, RestockDarkZoneStoreResult, DarkZoneData, "restockdarkzonestore")
KELVO_RESTOCK_ACTION(RestockDarkZoneStoreWithAdAction, RestockDarkZoneStoreResult, DarkZoneData,
                     "restockdarkzonestorewithad")
KELVO_RESTOCK_ACTION(RestockVersusStoreAction, RestockVersusStoreResult, PVP::PlayerVsPlayerData, "restockversusstore")
KELVO_RESTOCK_ACTION(RestockVersusStoreActionWithAd, RestockVersusStoreResult, PVP::PlayerVsPlayerData,
                     "restockversusstorewithad")
KELVO_RESTOCK_ACTION(RestockBlackMarketStoreAction, RestockBlackMarketStoreResult, BlackMarketStore,
                     "restockblackmarketstore")
KELVO_RESTOCK_ACTION(RestockBlackMarketWithAdAction, RestockBlackMarketStoreResult, BlackMarketStore,
                     "restockblackmarketstorewithad")
#undef KELVO_RESTOCK_ACTION

}  // namespace Kelvo
