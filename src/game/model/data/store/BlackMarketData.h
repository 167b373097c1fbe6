#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/BlackMarketDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the black market store's slots and restocks.
class BlackMarketData : public Tarnwick::Core::DataAccessObject<BlackMarketData, BlackMarketDataRaw> {
public:
    static void Describe(Engine::Type<BlackMarketData>& type) { type.Name("Kelvo::BlackMarketData"); }
    /// The day's slots were seen; the server hears of it through its own command.
    void MarkShown() { rawData().shown = true; }
    /// A restock for gold, counted before the server's new slots arrive.
    void CountRestock() { rawData().restockCount += 1; }
    /// A restock after an ad: it counts among the day's restocks too.
    void CountAdRestock() {
        rawData().restockCount += 1;
        rawData().adCount += 1;
    }
};

}  // namespace Kelvo
