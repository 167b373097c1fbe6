#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

/// How hard an alliance titan is; each rarity has a sheet of its own for every titan map.
enum class TitanRarity : int32_t { Normal = 0, Tough = 1, Brutal = 2, Nightmare = 3 };

inline void Describe(Engine::EnumType<TitanRarity>& type) {
    KELVO_ENUM_VALUES(type, TitanRarity, Normal, Tough, Brutal, Nightmare);
}

/// A mission against an alliance titan; titan behaviours run only in one.
class ITitanMission {
public:
    virtual ~ITitanMission() = default;
    virtual std::string missionId() const = 0;
    virtual TitanRarity titanRarity() const = 0;
    /// The kind of boss the titan is.
    virtual Alliances::TitanType titanType() const = 0;
};

}  // namespace Kelvo
