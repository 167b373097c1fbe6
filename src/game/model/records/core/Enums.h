/*
 * Fixes the numbers behind the game's enumerations and tells the engine the name of each value.
 * Every enumeration is followed by an inline Describe overload, which the engine can select by its
 * EnumType argument. The numbers are written out because stored records contain them: a value may
 * be added under an unused number, but renumbering changes the meaning of existing data. A new
 * value must be entered twice, in the enumeration and in its Describe list.
 */
#pragma once
#include <cstdint>

#include "engine/core/Type.h"

// The enumerations of the player records; each is read and written as its number, and as a map key by name.
namespace Kelvo {

/// The kind of a reward.
enum class RewardType : int32_t {
    // Numbering starts at 1, so a value-initialised RewardType, as in a new DatabaseReward, holds
    // 0 and matches none of these names.
    Soft = 1,
    PlayerExperience = 2,
    HeroExperience = 3,
    Card = 4,
    NanoBot = 5,
    Hard = 6,
    Energy = 7,
    QuickWinTicket = 8,
    DarkZoneToken = 9,
    VipPoint = 10,
    SkillPoint = 11,
    ArenaTicket = 12,
    ArenaToken = 13,
    AllianceToken = 14,
    AllianceExperience = 15,
    EventPrimaryTokens = 16,
    EventSecondaryTokens = 17,
    DarkZoneStimulationPack = 18,
    RaidStimulationPack = 19,
    VersusToken = 20,
    UpgradedHero = 21,
    Intel = 22,
    AllianceTasksPoints = 23,
    TitanStimulationPack = 24,
    AbyssalZoneTicket = 25,
    // The jump from 25 to 100 means these numbers are not a dense range; do not size an array or
    // loop by them.
    RandomCard = 100
};
inline void Describe(Engine::EnumType<RewardType>& type) {
    // DatabaseReward::ToString looks names up in this list. The names are the identifiers
    // themselves, so renaming one also changes the map keys written with it.
    KELVO_ENUM_VALUES(type, RewardType, Soft, PlayerExperience, HeroExperience, Card, NanoBot, Hard, Energy,
                      QuickWinTicket, DarkZoneToken, VipPoint, SkillPoint, ArenaTicket, ArenaToken, AllianceToken,
                      AllianceExperience, EventPrimaryTokens, EventSecondaryTokens, DarkZoneStimulationPack,
                      RaidStimulationPack, VersusToken, UpgradedHero, Intel, AllianceTasksPoints, TitanStimulationPack,
                      AbyssalZoneTicket, RandomCard);
}

/// An enemy's or hero's element.
enum class ElementType : int32_t { None = 0, Kinetic = 1, Toxic = 2, Magnetic = 3, Nuclear = 4, Electric = 5 };
inline void Describe(Engine::EnumType<ElementType>& type) {
    // None is listed as a value too, although GetAnotherRandomElementType does not put it among
    // its candidates.
    KELVO_ENUM_VALUES(type, ElementType, None, Kinetic, Toxic, Magnetic, Nuclear, Electric);
}

/// A hero's faction.
enum class Faction : int32_t {
    // None is -1 because 0 belongs to Agents. A zero-initialised Faction therefore means Agents,
    // not a missing faction, so set None explicitly.
    None = -1,
    Agents = 0,
    Dragons = 1,
    Elites = 2,
    Followers = 3,
    Mercs = 4,
    Misfits = 5,
    Resistance = 6,
    Syndicate = 7,
    Warthogs = 8,
    Order = 9,
    RPack = 10,
    IvoryTower = 11
};
inline void Describe(Engine::EnumType<Faction>& type) {
    KELVO_ENUM_VALUES(type, Faction, None, Agents, Dragons, Elites, Followers, Mercs, Misfits, Resistance, Syndicate,
                      Warthogs, Order, RPack, IvoryTower);
}

/// Weapon kinds, as a set of bits.
enum class WeaponType : int32_t { None = 0, AssaultRifle = 1, LMG = 2, SniperRifle = 4, Shotgun = 8, All = 15 };
inline void Describe(Engine::EnumType<WeaponType>& type) {
    // Each kind is a power of two, so kinds combine by adding bits: AssaultRifle with SniperRifle
    // is 1 + 4 = 5, a number without a name in this list. All is 1 + 2 + 4 + 8 = 15; a fifth kind
    // would take 16 and raise All to 31.
    KELVO_ENUM_VALUES(type, WeaponType, None, AssaultRifle, LMG, SniperRifle, Shotgun, All);
}

/// A hero's grade.
enum class Grade : int32_t { None = 0, Iron = 1, Bronze = 2, Silver = 3, Gold = 4, Platinum = 5 };
inline void Describe(Engine::EnumType<Grade>& type) {
    // The numbers rise with the grade, from Iron at 1 to Platinum at 5, so inserting a grade
    // between two others would break that order.
    KELVO_ENUM_VALUES(type, Grade, None, Iron, Bronze, Silver, Gold, Platinum);
}

/// What a passive skill does.
enum class PassiveSkillMechanicId : int32_t {
    // Zero is reserved for no mechanic, so a zero-initialised value selects none.
    None = 0,
    CriticalBonus = 1,
    SlowdownEnemies = 2,
    FirstHitDamageBonus = 3,
    StunningBullets = 4,
    ReduceAbilityRechargeTime = 5,
    FastShootIfEnemiesAreNear = 6,
    ReflectDamage = 7,
    HighDamageAgainstLowHealth = 8,
    BonusDamageAfterHeadshots = 9,
    AccuracyIncrease = 10,
    EasierPerfectReload = 11,
    BonusCritDamage = 12,
    BonusDamageIfHealthIsLow = 13,
    ReduceEnemyHealths = 14,
    IncreaseHealth = 15,
    PerfectReloadBonusDamage = 16,
    SlowdownProjectiles = 17
};
inline void Describe(Engine::EnumType<PassiveSkillMechanicId>& type) {
    KELVO_ENUM_VALUES(type, PassiveSkillMechanicId, None, CriticalBonus, SlowdownEnemies, FirstHitDamageBonus,
                      StunningBullets, ReduceAbilityRechargeTime, FastShootIfEnemiesAreNear, ReflectDamage,
                      HighDamageAgainstLowHealth, BonusDamageAfterHeadshots, AccuracyIncrease, EasierPerfectReload,
                      BonusCritDamage, BonusDamageIfHealthIsLow, ReduceEnemyHealths, IncreaseHealth,
                      PerfectReloadBonusDamage, SlowdownProjectiles);
}

/// The four nanobots.
enum class Nanobot : int32_t { Id1 = 0, Id2 = 1, Id3 = 2, Id4 = 3 };
// The number is one less than the digit in the name: Id1 is 0 and Id4 is 3. Reading by number and
// by name must not be mixed up.
inline void Describe(Engine::EnumType<Nanobot>& type) { KELVO_ENUM_VALUES(type, Nanobot, Id1, Id2, Id3, Id4); }

/// What a mission's target is.
enum class MissionTargetType : int32_t { Player = 0, Npc = 1, Vehicle = 2, Area = 3 };
inline void Describe(Engine::EnumType<MissionTargetType>& type) {
    // There is no None here, so a zero-initialised target is Player.
    KELVO_ENUM_VALUES(type, MissionTargetType, Player, Npc, Vehicle, Area);
}

/// The rarity of an exchange's prize.
enum class ExchangeRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
inline void Describe(Engine::EnumType<ExchangeRarity>& type) {
    // The first three numbers agree with CalendarRarity, but Legendary, 3, has no counterpart
    // there.
    KELVO_ENUM_VALUES(type, ExchangeRarity, Common, Rare, Epic, Legendary);
}

/// A versus map's setting.
enum class MultiplayerEnvironment : int32_t { City = 0, Forest = 1, Suburbs = 2, TrainYard = 3 };
inline void Describe(Engine::EnumType<MultiplayerEnvironment>& type) {
    KELVO_ENUM_VALUES(type, MultiplayerEnvironment, City, Forest, Suburbs, TrainYard);
}

/// Where a mission may be played.
enum class MissionModeAllowed : int32_t { Campaign = 0, DarkZone = 1, Both = 2 };
inline void Describe(Engine::EnumType<MissionModeAllowed>& type) {
    // These are not bits, unlike WeaponType: Campaign is 0 and Both is 2, so 2 & 1 gives 0 and a
    // mask test for DarkZone would miss Both. Compare with Both explicitly.
    KELVO_ENUM_VALUES(type, MissionModeAllowed, Campaign, DarkZone, Both);
}

/// An event cycle's theme.
enum class CycleTheme : int32_t {
    // Several names recur in ArenaTheme under other numbers: Halloween is 0 here and 12 there.
    // Convert between the two by name, never by a cast.
    Halloween = 0,
    Thanksgiving = 1,
    Christmas = 2,
    NewYear = 3,
    LunarNewYear = 4,
    Valentine = 5,
    WomenDay = 6,
    Spring = 7,
    Easter = 8,
    EarthDay = 9,
    DroneDay = 10,
    MonroeBay = 11,
    Pride = 12,
    Midsummer = 13,
    Independence = 14,
    SportsWeek = 15,
    FirstContact = 16,
    SummerFest = 17,
    Anniversary = 18
};
inline void Describe(Engine::EnumType<CycleTheme>& type) {
    KELVO_ENUM_VALUES(type, CycleTheme, Halloween, Thanksgiving, Christmas, NewYear, LunarNewYear, Valentine, WomenDay,
                      Spring, Easter, EarthDay, DroneDay, MonroeBay, Pride, Midsummer, Independence, SportsWeek,
                      FirstContact, SummerFest, Anniversary);
}

/// A holiday arena's theme.
enum class ArenaTheme : int32_t {
    // Generic takes 0, so a zero-initialised arena theme is the neutral one, whereas a zero
    // CycleTheme is Halloween.
    Generic = 0,
    Winter = 1,
    NewYear = 2,
    Valentine = 3,
    Spring = 4,
    Easter = 5,
    DroneDay = 6,
    Midsummer = 7,
    Independence = 8,
    FirstContact = 9,
    SummerFest = 10,
    Anniversary = 11,
    Halloween = 12,
    Thanksgiving = 13
};
inline void Describe(Engine::EnumType<ArenaTheme>& type) {
    KELVO_ENUM_VALUES(type, ArenaTheme, Generic, Winter, NewYear, Valentine, Spring, Easter, DroneDay, Midsummer,
                      Independence, FirstContact, SummerFest, Anniversary, Halloween, Thanksgiving);
}

/// Where a hero stands with raids.
enum class RaidStatus : int32_t { None = 0, OnRaid = 1, Used = 2 };
inline void Describe(Engine::EnumType<RaidStatus>& type) { KELVO_ENUM_VALUES(type, RaidStatus, None, OnRaid, Used); }

/// The rarity of a calendar day or reward.
enum class CalendarRarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
inline void Describe(Engine::EnumType<CalendarRarity>& type) {
    KELVO_ENUM_VALUES(type, CalendarRarity, Common, Rare, Epic);
}

/// Helpers over the enumerations.
class Enums {
public:
    /// Any element type but the one given, each equally likely; None gives any of the five.
    static ElementType GetAnotherRandomElementType(ElementType elementType);
};

}  // namespace Kelvo

namespace Kelvo::Alliances {

/// An alliance task's difficulty.
enum class TaskDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };
// The overload sits in the enumeration's own namespace, where argument-dependent lookup finds it
// through EnumType's template argument.
inline void Describe(Engine::EnumType<TaskDifficulty>& type) {
    KELVO_ENUM_VALUES(type, TaskDifficulty, Easy, Normal, Hard);
}

}  // namespace Kelvo::Alliances
