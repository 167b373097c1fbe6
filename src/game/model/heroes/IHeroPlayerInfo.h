#pragma once
#include <cstdint>

namespace Kelvo {

/// What a hero needs to know of its player: the level cap that heroes share, the current level and the install time.
/// The player's profile implements it.
class IHeroPlayerInfo {
public:
    virtual ~IHeroPlayerInfo() = default;
    /// The number of player levels.
    virtual int32_t playerMaxLevel() const = 0;
    virtual int32_t playerLevel() const = 0;
    /// Server time in seconds at which the player first started.
    virtual int64_t installTimeStamp() const = 0;
    /// Whether the catalyst lab's lesson is over; until then an ascended hero short of catalysts badges the way
    /// to the lab. A player without tutorial flags has nothing to learn.
    virtual bool catalystLabLearnt() const { return true; }
};

}  // namespace Kelvo
