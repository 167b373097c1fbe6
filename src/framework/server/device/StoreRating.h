#pragma once

namespace Tarnwick::Core {

/// Opens the game's page in the store, so that the player can rate it.
class StoreRating {
public:
    static void ShowRateUsDialog();
};

}  // namespace Tarnwick::Core
