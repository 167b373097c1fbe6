#pragma once
#include "game/model/items/IItem.h"

namespace Kelvo {

/// A hero's armor: the health it adds once the hero's tier has unlocked it.
class IArmorItem : public virtual IItem {
public:
    virtual float armor() const = 0;
    virtual float nextLevelArmor() const = 0;
};

}  // namespace Kelvo
