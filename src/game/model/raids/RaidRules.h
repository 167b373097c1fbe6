#pragma once
#include <cstdint>
#include <string>

namespace Kelvo {

/// The arithmetic of raids that the game shows and the server charges by: the success chance of a team, the
/// price of finishing a raid early and the price of the day's next paid refresh.
class RaidRules {
public:
    /// 0 to 1: the team's power against the required power; a raid that asks for none is certain.
    static float Chance(int32_t heroesPower, int32_t requiredPower);
    /// The chance as the screens write it, in whole percent rounded up.
    static int32_t ChancePercent(float chance);
    /// Hard currency to finish now with `remainingSeconds` left: whole minutes in steps, never below 1.
    static int32_t RushPrice(int64_t remainingSeconds, int32_t minuteStep, int32_t goldPerMinuteStep);
    /// The entry of the "RefreshRaids" array for the refreshes bought today, the last one repeating; 0 for an
    /// empty or unreadable array.
    static int32_t RefreshPrice(const std::string& prices, int32_t resetsPurchased);
    /// A price under a discount's modifier, raised to the whole unit; the price itself without a discount.
    static int32_t SalePrice(int32_t price, float modifier);
};

}  // namespace Kelvo
