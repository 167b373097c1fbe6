/*
 * Binds two 64-bit times to their serialized keys; both start at 0, so a fresh record holds no
 * opening and no ad.
 */
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// When the alien gift was last opened.
class AlienGiftDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AlienGiftDataRaw>& type) {
        // The keys "openedGiftTs" and "watchedAdTs" differ from the member names, so renaming a
        // member is harmless while renaming a key breaks existing data.
        type.Name("Kelvo::AlienGiftDataRaw")
            .IgnoreCase()
            .Field("openedGiftTs", &AlienGiftDataRaw::lastOpenedTimestamp)
            .Field("watchedAdTs", &AlienGiftDataRaw::lastAdTimestamp);
    }

    int64_t lastOpenedTimestamp = 0;
    int64_t lastAdTimestamp = 0;
};

}  // namespace Kelvo
