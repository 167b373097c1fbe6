#pragma once
#include <cstdint>

namespace Kelvo {

class PlayerManager;

/// The day of the year (1 to 366) of the server's clock, by which the device's daily ad counts restart.
struct ServerDay {
    static int32_t Today(const PlayerManager& playerManager);
    /// Of Unix seconds, in UTC.
    static int32_t DayOfYear(double unixSeconds);
};

}  // namespace Kelvo
