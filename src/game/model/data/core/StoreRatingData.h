#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/StoreRatingDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: whether the player has rated the game in the store.
class StoreRatingData : public Tarnwick::Core::DataAccessObject<StoreRatingData, StoreRatingDataRaw> {
public:
    static void Describe(Engine::Type<StoreRatingData>& type) { type.Name("Kelvo::StoreRatingData"); }

    /// The player was sent to the store's rating page at least once.
    bool hasRatedBefore() const { return raw().hasRatedBefore; }
    void hasRatedBefore(bool value) { rawData().hasRatedBefore = value; }
};

}  // namespace Kelvo
