#pragma once
#include <cstdint>

namespace Kelvo {

/// What a hero's power adds up from, each value already scaled by the hero's tier and ascension. Armor and ability
/// add nothing below the tier that unlocks them, and the passive skill nothing below its unlock level. The game's
/// heroes and the server's records of them add up through this one sum, so that both reckon the same power.
struct HeroPowerParts {
    int32_t tier = 0;
    int32_t armorUnlockTier = 0;
    int32_t abilityUnlockTier = 0;
    bool skillCounts = false;
    float level = 0;
    float weapon = 0;
    float armor = 0;
    float ability = 0;
    float skill = 0;

    /// The power as the game shows it: a whole number.
    float Total() const;
};

}  // namespace Kelvo
