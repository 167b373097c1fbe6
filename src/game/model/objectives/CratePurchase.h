#pragma once
#include <cstdint>

#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// What a crate purchase counts for the tasks and objectives: its "CrateShopConfig" row, found by the posted
/// "crateId", tells how many crates it opened and whether they are the live event's.
struct CratePurchase {
    /// The row's amount; 1 when no row has the id.
    int32_t crates = 1;
    bool found = false;
    bool eventCrate = false;

    /// A "crateId" that is not a number is crate 0.
    static CratePurchase Of(Tarnwick::Core::ConfigurationsModule* configurations,
                            const Tarnwick::Core::FormData& postData);
};

}  // namespace Kelvo
