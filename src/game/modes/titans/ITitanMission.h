#pragma once
#include <string>

#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

/// A mission against an alliance titan; titan behaviours run only in one.
class ITitanMission {
public:
    virtual ~ITitanMission() = default;
    virtual std::string missionId() const = 0;
    /// How hard the titan is; each rarity has a sheet of its own for every titan map.
    virtual Alliances::TitanRarity titanRarity() const = 0;
    /// The kind of boss the titan is.
    virtual Alliances::TitanType titanType() const = 0;
};

}  // namespace Kelvo
