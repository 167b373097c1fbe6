#pragma once
#include <cstdint>
#include <string>

namespace Kelvo::Local {

struct EndpointCall;

/// The player's side of the server's clock: local offset, install time and day change.
class PlayerClock {
public:
    static constexpr int64_t kDay = 24 * 60 * 60;
    /// Offsets beyond any time zone's are refused.
    static constexpr int32_t kMaxOffset = 14 * 60 * 60;

    /// The "utcOffset" the request gives, in seconds; 0 when it is missing, not a number or beyond any zone.
    static int32_t UtcOffsetOf(const EndpointCall& call);
    /// When the player first registered.
    static int64_t InstallTimeOf(const EndpointCall& call);
    /// The player's local day: whole days since 1970 in the player's local time.
    static int64_t Today(const EndpointCall& call);
    /// The player's next day change after `now`: the next midnight of the player's local time.
    static int64_t NextMidnight(int64_t now, int32_t utcOffset);
    /// Whether the call falls on another local day than the one kept under `dayKey`, which then becomes today.
    /// The key names a record of the player's that is no section of the player data.
    static bool StartsNewDay(EndpointCall& call, const std::string& dayKey);
};

}  // namespace Kelvo::Local
