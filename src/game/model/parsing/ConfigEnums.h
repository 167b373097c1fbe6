#pragma once
#include <cstdint>

#include "engine/core/Type.h"

// The enumerations that configuration texts name, among them what an ability is for, which the tables and the
// mission's abilities share, and the alliance titans' rarity and type, which the titan tables and the server read.
namespace Kelvo {

/// What an ability is for.
enum class AbilityCategory : int32_t { Offensive = 0, Defensive = 1, Support = 2 };
inline void Describe(Engine::EnumType<AbilityCategory>& type) {
    KELVO_ENUM_VALUES(type, AbilityCategory, Offensive, Defensive, Support);
}

/// A day of the week, numbered from Sunday.
enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
inline void Describe(Engine::EnumType<DayOfWeek>& type) {
    KELVO_ENUM_VALUES(type, DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);
}

namespace GameModesGui {
/// The game's modes as the menus and tables name them.
enum class GameMode : int32_t {
    Undefined = 0,
    DailyOp = 1,
    Raid = 2,
    DarkZone = 3,
    HardMode = 4,
    Event = 5,
    NormalMode = 6,
    Arena = 7,
    Alliance = 8,
    Multiplayer = 9,
    Titan = 10,
    HolidayArena = 11,
    OfflineMode = 12
};
inline void Describe(Engine::EnumType<GameMode>& type) {
    KELVO_ENUM_VALUES(type, GameMode, Undefined, DailyOp, Raid, DarkZone, HardMode, Event, NormalMode, Arena, Alliance,
                      Multiplayer, Titan, HolidayArena, OfflineMode);
}
}  // namespace GameModesGui

namespace Alliances {
/// How hard an alliance titan is.
enum class TitanRarity : int32_t { Normal = 0, Tough = 1, Brutal = 2, Nightmare = 3 };
inline void Describe(Engine::EnumType<TitanRarity>& type) {
    KELVO_ENUM_VALUES(type, TitanRarity, Normal, Tough, Brutal, Nightmare);
}
/// The kind of boss fought in a titan's mission.
enum class TitanType : int32_t {
    None = 0,
    IronSkin = 1,
    InfestedDrone = 2,
    Monstrosities = 3,
    Rocket = 4,
    VulnerableParts = 5
};
inline void Describe(Engine::EnumType<TitanType>& type) {
    KELVO_ENUM_VALUES(type, TitanType, None, IronSkin, InfestedDrone, Monstrosities, Rocket, VulnerableParts);
}
}  // namespace Alliances

}  // namespace Kelvo
