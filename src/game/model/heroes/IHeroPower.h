#pragma once
#include <cstdint>

namespace Kelvo {

class Hero;

/// The power rules of a hero, kept apart from the hero model because they read every item. Reading `TotalPower` may
/// queue a command that caches the power on the server.
class IHeroPower {
public:
    virtual ~IHeroPower() = default;
    virtual int32_t MaxTotalPower(Hero& hero) = 0;
    virtual int32_t TotalPower(Hero& hero) = 0;
    /// The tier coefficient times the ascension coefficient.
    virtual float PowerCoef(Hero& hero) = 0;
    virtual float BasePower(Hero& hero) = 0;
    virtual float BaseDps(Hero& hero) = 0;
};

}  // namespace Kelvo
