#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/store/StoreSlotTable.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The stores whose goods sell for a feature's tokens.
enum class TokenStockName { Arena, Versus, Alliance, PrimaryEvents, SecondaryEvents };

/// One good of a token store: its reward, its price in tokens (or in gold), how often a day or a cycle sells it,
/// what the slot waits for (a team or an alliance level) and the value its badge shows.
struct TokenGood {
    TokenStockName store;
    RewardType type;
    int32_t amount;
    int32_t tokens;
    int32_t maxPurchases;
    int32_t requirement;
    int32_t guiValue;
    int32_t costHard;
};

/// Where a store's slot class keeps a good's price, its requirement, its badge value and its gold price; a store
/// without one of them leaves it empty.
template <class TRaw>
struct TokenSlotColumns {
    int32_t TRaw::* tokens;
    int32_t TRaw::* requirement = nullptr;
    int32_t TRaw::* guiValue = nullptr;
    int32_t TRaw::* costHard = nullptr;
};

/// The price list of every token store, kept in one table, so a purchase is checked against the server's own
/// goods and never against what the client posted.
class TokenStock {
public:
    /// Every store's goods, each store's in its slots' order.
    static std::span<const TokenGood> Goods();

    /// A fresh set of `store`'s slots, none bought.
    template <class TRaw>
    static std::vector<Engine::Ref<TRaw>> Slots(TokenStockName store, TokenSlotColumns<TRaw> columns) {
        std::vector<TokenGood> goods;
        for (const TokenGood& good : Goods())
            if (good.store == store) goods.push_back(good);
        return LaySlots<TRaw>(goods, [&columns](TRaw& slot, const TokenGood& good) {
            slot.*columns.tokens = good.tokens;
            if (columns.requirement) slot.*columns.requirement = good.requirement;
            if (columns.guiValue) slot.*columns.guiValue = good.guiValue;
            if (columns.costHard) slot.*columns.costHard = good.costHard;
        });
    }

    /// Lays out a daily store's slots on the player's first request of a day (kept under `dayKey`), or when the
    /// record has none, and starts the day's restocks and ads over; true when it did.
    template <class TRecord, class TSlots>
    static bool RefillForTheDay(EndpointCall& call, const char* dayKey, TRecord& record, TSlots slots) {
        if (!PlayerClock::StartsNewDay(call, dayKey) && !record.slots.empty()) return false;
        record.slots = slots();
        record.restockCount = 0;
        record.adCount = 0;
        record.shown = false;
        return true;
    }
};

}  // namespace Kelvo::Local
