#pragma once

namespace Tarnwick::Core {

/// Opens the game's page in the store, so that the player can rate it.
class StoreRating {
public:
    static void ShowRateUsDialog() { ShowRateUsNative(); }

private:
    /// The store's own page of the game, by its scheme.
    static void ShowRateUsNative();
};

}  // namespace Tarnwick::Core
