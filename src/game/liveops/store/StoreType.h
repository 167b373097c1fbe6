#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// Which of the currency stores a store dialog shows. The store dialog names it `StoreDialog::StoreType`.
enum class StoreType : int32_t {
    Alliance = 0,
    Arena = 1,
    BlackMarket = 2,
    DarkZone = 3,
    EventStore = 4,
    SecondaryEventStore = 5,
    VersusStore = 6,
};
inline void Describe(Engine::EnumType<StoreType>& type) {
    KELVO_ENUM_VALUES(type, StoreType, Alliance, Arena, BlackMarket, DarkZone, EventStore, SecondaryEventStore,
                      VersusStore);
}

}  // namespace Kelvo
