#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {
class DarkZoneStoreItemRaw;
}

namespace Kelvo::Local {

/// The goods of the dark-zone token store: every deal lays out the same slots, each priced and limited here, so a
/// purchase is checked against the slot the server dealt and never against what the client posted.
class DarkZoneStock {
public:
    /// A fresh set of slots, none bought.
    static std::vector<Engine::Ref<DarkZoneStoreItemRaw>> Slots();
};

}  // namespace Kelvo::Local
