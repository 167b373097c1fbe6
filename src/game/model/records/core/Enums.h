#pragma once
#include <cstdint>

#include "engine/core/Type.h"

// The enumerations of the player records; each is read and written as its number, and as a map key by name.
namespace Kelvo {

/// The kind of a reward.
enum class RewardType : int32_t {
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
    RandomCard = 100
};
inline void Describe(Engine::EnumType<RewardType>& type) {
    type.Value("Soft", RewardType::Soft)
        .Value("PlayerExperience", RewardType::PlayerExperience)
        .Value("HeroExperience", RewardType::HeroExperience)
        .Value("Card", RewardType::Card)
        .Value("NanoBot", RewardType::NanoBot)
        .Value("Hard", RewardType::Hard)
        .Value("Energy", RewardType::Energy)
        .Value("QuickWinTicket", RewardType::QuickWinTicket)
        .Value("DarkZoneToken", RewardType::DarkZoneToken)
        .Value("VipPoint", RewardType::VipPoint)
        .Value("SkillPoint", RewardType::SkillPoint)
        .Value("ArenaTicket", RewardType::ArenaTicket)
        .Value("ArenaToken", RewardType::ArenaToken)
        .Value("AllianceToken", RewardType::AllianceToken)
        .Value("AllianceExperience", RewardType::AllianceExperience)
        .Value("EventPrimaryTokens", RewardType::EventPrimaryTokens)
        .Value("EventSecondaryTokens", RewardType::EventSecondaryTokens)
        .Value("DarkZoneStimulationPack", RewardType::DarkZoneStimulationPack)
        .Value("RaidStimulationPack", RewardType::RaidStimulationPack)
        .Value("VersusToken", RewardType::VersusToken)
        .Value("UpgradedHero", RewardType::UpgradedHero)
        .Value("Intel", RewardType::Intel)
        .Value("AllianceTasksPoints", RewardType::AllianceTasksPoints)
        .Value("TitanStimulationPack", RewardType::TitanStimulationPack)
        .Value("AbyssalZoneTicket", RewardType::AbyssalZoneTicket)
        .Value("RandomCard", RewardType::RandomCard);
}

/// An enemy's or hero's element.
enum class ElementType : int32_t { None = 0, Kinetic = 1, Toxic = 2, Magnetic = 3, Nuclear = 4, Electric = 5 };
inline void Describe(Engine::EnumType<ElementType>& type) {
    type.Value("None", ElementType::None)
        .Value("Kinetic", ElementType::Kinetic)
        .Value("Toxic", ElementType::Toxic)
        .Value("Magnetic", ElementType::Magnetic)
        .Value("Nuclear", ElementType::Nuclear)
        .Value("Electric", ElementType::Electric);
}

/// A hero's faction.
enum class Faction : int32_t {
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
    type.Value("None", Faction::None)
        .Value("Agents", Faction::Agents)
        .Value("Dragons", Faction::Dragons)
        .Value("Elites", Faction::Elites)
        .Value("Followers", Faction::Followers)
        .Value("Mercs", Faction::Mercs)
        .Value("Misfits", Faction::Misfits)
        .Value("Resistance", Faction::Resistance)
        .Value("Syndicate", Faction::Syndicate)
        .Value("Warthogs", Faction::Warthogs)
        .Value("Order", Faction::Order)
        .Value("RPack", Faction::RPack)
        .Value("IvoryTower", Faction::IvoryTower);
}

/// Weapon kinds, as a set of bits.
enum class WeaponType : int32_t { None = 0, AssaultRifle = 1, LMG = 2, SniperRifle = 4, Shotgun = 8, All = 15 };
inline void Describe(Engine::EnumType<WeaponType>& type) {
    type.Value("None", WeaponType::None)
        .Value("AssaultRifle", WeaponType::AssaultRifle)
        .Value("LMG", WeaponType::LMG)
        .Value("SniperRifle", WeaponType::SniperRifle)
        .Value("Shotgun", WeaponType::Shotgun)
        .Value("All", WeaponType::All);
}

/// A hero's grade.
enum class Grade : int32_t { None = 0, Iron = 1, Bronze = 2, Silver = 3, Gold = 4, Platinum = 5 };
inline void Describe(Engine::EnumType<Grade>& type) {
    type.Value("None", Grade::None)
        .Value("Iron", Grade::Iron)
        .Value("Bronze", Grade::Bronze)
        .Value("Silver", Grade::Silver)
        .Value("Gold", Grade::Gold)
        .Value("Platinum", Grade::Platinum);
}

/// What a passive skill does.
enum class PassiveSkillMechanicId : int32_t {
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
    type.Value("None", PassiveSkillMechanicId::None)
        .Value("CriticalBonus", PassiveSkillMechanicId::CriticalBonus)
        .Value("SlowdownEnemies", PassiveSkillMechanicId::SlowdownEnemies)
        .Value("FirstHitDamageBonus", PassiveSkillMechanicId::FirstHitDamageBonus)
        .Value("StunningBullets", PassiveSkillMechanicId::StunningBullets)
        .Value("ReduceAbilityRechargeTime", PassiveSkillMechanicId::ReduceAbilityRechargeTime)
        .Value("FastShootIfEnemiesAreNear", PassiveSkillMechanicId::FastShootIfEnemiesAreNear)
        .Value("ReflectDamage", PassiveSkillMechanicId::ReflectDamage)
        .Value("HighDamageAgainstLowHealth", PassiveSkillMechanicId::HighDamageAgainstLowHealth)
        .Value("BonusDamageAfterHeadshots", PassiveSkillMechanicId::BonusDamageAfterHeadshots)
        .Value("AccuracyIncrease", PassiveSkillMechanicId::AccuracyIncrease)
        .Value("EasierPerfectReload", PassiveSkillMechanicId::EasierPerfectReload)
        .Value("BonusCritDamage", PassiveSkillMechanicId::BonusCritDamage)
        .Value("BonusDamageIfHealthIsLow", PassiveSkillMechanicId::BonusDamageIfHealthIsLow)
        .Value("ReduceEnemyHealths", PassiveSkillMechanicId::ReduceEnemyHealths)
        .Value("IncreaseHealth", PassiveSkillMechanicId::IncreaseHealth)
        .Value("PerfectReloadBonusDamage", PassiveSkillMechanicId::PerfectReloadBonusDamage)
        .Value("SlowdownProjectiles", PassiveSkillMechanicId::SlowdownProjectiles);
}

/// The four nanobots.
enum class Nanobot : int32_t { Id1 = 0, Id2 = 1, Id3 = 2, Id4 = 3 };
inline void Describe(Engine::EnumType<Nanobot>& type) {
    type.Value("Id1", Nanobot::Id1).Value("Id2", Nanobot::Id2).Value("Id3", Nanobot::Id3).Value("Id4", Nanobot::Id4);
}

/// What a mission's target is.
enum class MissionTargetType : int32_t { Player = 0, Npc = 1, Vehicle = 2, Area = 3 };
inline void Describe(Engine::EnumType<MissionTargetType>& type) {
    type.Value("Player", MissionTargetType::Player)
        .Value("Npc", MissionTargetType::Npc)
        .Value("Vehicle", MissionTargetType::Vehicle)
        .Value("Area", MissionTargetType::Area);
}

/// The rarity of an exchange's prize.
enum class ExchangeRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
inline void Describe(Engine::EnumType<ExchangeRarity>& type) {
    type.Value("Common", ExchangeRarity::Common)
        .Value("Rare", ExchangeRarity::Rare)
        .Value("Epic", ExchangeRarity::Epic)
        .Value("Legendary", ExchangeRarity::Legendary);
}

/// A versus map's setting.
enum class MultiplayerEnvironment : int32_t { City = 0, Forest = 1, Suburbs = 2, TrainYard = 3 };
inline void Describe(Engine::EnumType<MultiplayerEnvironment>& type) {
    type.Value("City", MultiplayerEnvironment::City)
        .Value("Forest", MultiplayerEnvironment::Forest)
        .Value("Suburbs", MultiplayerEnvironment::Suburbs)
        .Value("TrainYard", MultiplayerEnvironment::TrainYard);
}

/// Where a mission may be played.
enum class MissionModeAllowed : int32_t { Campaign = 0, DarkZone = 1, Both = 2 };
inline void Describe(Engine::EnumType<MissionModeAllowed>& type) {
    type.Value("Campaign", MissionModeAllowed::Campaign)
        .Value("DarkZone", MissionModeAllowed::DarkZone)
        .Value("Both", MissionModeAllowed::Both);
}

/// An event cycle's theme.
enum class CycleTheme : int32_t {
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
    type.Value("Halloween", CycleTheme::Halloween)
        .Value("Thanksgiving", CycleTheme::Thanksgiving)
        .Value("Christmas", CycleTheme::Christmas)
        .Value("NewYear", CycleTheme::NewYear)
        .Value("LunarNewYear", CycleTheme::LunarNewYear)
        .Value("Valentine", CycleTheme::Valentine)
        .Value("WomenDay", CycleTheme::WomenDay)
        .Value("Spring", CycleTheme::Spring)
        .Value("Easter", CycleTheme::Easter)
        .Value("EarthDay", CycleTheme::EarthDay)
        .Value("DroneDay", CycleTheme::DroneDay)
        .Value("MonroeBay", CycleTheme::MonroeBay)
        .Value("Pride", CycleTheme::Pride)
        .Value("Midsummer", CycleTheme::Midsummer)
        .Value("Independence", CycleTheme::Independence)
        .Value("SportsWeek", CycleTheme::SportsWeek)
        .Value("FirstContact", CycleTheme::FirstContact)
        .Value("SummerFest", CycleTheme::SummerFest)
        .Value("Anniversary", CycleTheme::Anniversary);
}

/// A holiday arena's theme.
enum class ArenaTheme : int32_t {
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
    type.Value("Generic", ArenaTheme::Generic)
        .Value("Winter", ArenaTheme::Winter)
        .Value("NewYear", ArenaTheme::NewYear)
        .Value("Valentine", ArenaTheme::Valentine)
        .Value("Spring", ArenaTheme::Spring)
        .Value("Easter", ArenaTheme::Easter)
        .Value("DroneDay", ArenaTheme::DroneDay)
        .Value("Midsummer", ArenaTheme::Midsummer)
        .Value("Independence", ArenaTheme::Independence)
        .Value("FirstContact", ArenaTheme::FirstContact)
        .Value("SummerFest", ArenaTheme::SummerFest)
        .Value("Anniversary", ArenaTheme::Anniversary)
        .Value("Halloween", ArenaTheme::Halloween)
        .Value("Thanksgiving", ArenaTheme::Thanksgiving);
}

/// Where a hero stands with raids.
enum class RaidStatus : int32_t { None = 0, OnRaid = 1, Used = 2 };
inline void Describe(Engine::EnumType<RaidStatus>& type) {
    type.Value("None", RaidStatus::None).Value("OnRaid", RaidStatus::OnRaid).Value("Used", RaidStatus::Used);
}

/// The rarity of a calendar day or reward.
enum class CalendarRarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
inline void Describe(Engine::EnumType<CalendarRarity>& type) {
    type.Value("Common", CalendarRarity::Common)
        .Value("Rare", CalendarRarity::Rare)
        .Value("Epic", CalendarRarity::Epic);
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
inline void Describe(Engine::EnumType<TaskDifficulty>& type) {
    type.Value("Easy", TaskDifficulty::Easy)
        .Value("Normal", TaskDifficulty::Normal)
        .Value("Hard", TaskDifficulty::Hard);
}

}  // namespace Kelvo::Alliances
