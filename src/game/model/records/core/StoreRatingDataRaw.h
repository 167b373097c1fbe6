#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Whether the player has rated the game in the store.
class StoreRatingDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<StoreRatingDataRaw>& type) {
        type.Name("Kelvo::StoreRatingDataRaw")
            .IgnoreCase()
            .Field("hasRatedBefore", &StoreRatingDataRaw::hasRatedBefore);
    }

    bool hasRatedBefore = false;
};

}  // namespace Kelvo
