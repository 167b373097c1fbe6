#pragma once
#include <cstdint>

namespace Kelvo {

/// The restocks a store had left of the kind asked for, as its feature counts them.
struct StoreRestocks {
    int32_t remaining = 0;
    bool unlimited = false;
};

}  // namespace Kelvo
