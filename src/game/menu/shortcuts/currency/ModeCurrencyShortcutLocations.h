/*
 * Turns game modes into shortcut places for one wanted currency. Each type pairs a static
 * GetLocations, which takes the mode's managers and the reward to look for, with a constructor
 * that builds a single place. The results come back as base-class refs in a vector, so a mode can
 * offer none, one or several and the caller can mix them with other places. Raids, arena, holiday
 * arena and versus stand on the plain base, while daily ops, the dark zone and titans wrap a
 * location type through the SharedPlaceCurrencyShortcutLocation template.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/SharedPlaceCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/locations/DailyOpShortcutLocation.h"
#include "game/menu/shortcuts/locations/DarkZoneShortcutLocation.h"
#include "game/menu/shortcuts/locations/TitanShortcutLocation.h"

namespace Kelvo {

namespace Alliances {
// Forward declarations are enough here because the header names these classes only in references
// and Ref arguments; code that calls their members has to include the full headers.
class AllianceManager;
class TitanData;
class TitansManager;
}  // namespace Alliances
namespace HolidayArena {
class HolidayArenaManager;
}
namespace PVP {
class PlayerVsPlayerManager;
}
class ArenaManager;
class DailyOpsManager;
class DarkZoneManager;
class GameModesUnlockManager;
class GameReward;
class RaidManager;

/// The raids, where the first raid not yet claimed gives the currency; locked raids sort with the locked places.
class RaidCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    // The name is a string literal, so renaming the class does not change it; both have to be
    // edited together.
    static void Describe(Engine::Type<RaidCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::RaidCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    // The reward comes as a Ref here, while the other modes take a plain reference, so a caller
    // must hold the reward in a Ref to ask about raids.
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const RaidManager& raids, const GameModesUnlockManager& unlocks,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const Engine::Ref<GameReward>& specificReward);

    RaidCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isRaidsLocked);

    bool isRaidsLocked() const { return m_IsRaidsLocked; }
    // Click and lock are opposites driven by one flag: with m_IsRaidsLocked true, showClick gives
    // false and showLock gives true, so exactly one of them shows.
    bool showClick() const override { return !m_IsRaidsLocked; }
    bool showLock() const override { return m_IsRaidsLocked; }

private:
    // The class offers no setter, so a change in the raids' lock reaches the list through newly
    // built places.
    bool m_IsRaidsLocked;
};

/// The arena, whose checkpoints or ranks of the player's bracket pay the currency.
class ArenaCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<ArenaCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::ArenaCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const ArenaManager& arena, const GameModesUnlockManager& unlocks,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    // Only the localization is passed in, so the place itself does not carry which bracket, rank
    // or checkpoint matched in GetLocations.
    explicit ArenaCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization);
};

/// The holiday arena while its season runs, named after the season's theme.
class HolidayArenaCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<HolidayArenaCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::HolidayArenaCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const HolidayArena::HolidayArenaManager& holidayArena, const GameModesUnlockManager& unlocks,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    // The manager is needed as an argument because the name depends on the season; this class
    // declares no field for it.
    HolidayArenaCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                         const HolidayArena::HolidayArenaManager& holidayArena);
};

/// Versus, which pays its tokens and its ranks' rewards; never a place for gold.
class VersusCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<VersusCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::VersusCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const PVP::PlayerVsPlayerManager& versus, const GameModesUnlockManager& unlocks,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    explicit VersusCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization);
};

/// One daily op that pays the currency: the highest open today, else the highest of a closed category.
class DailyOpCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<DailyOpShortcutLocation> {
public:
    // The base named here is CurrencyShortcutLocation, although the direct C++ base is the
    // shared-place template; the types below built on that template do the same.
    static void Describe(Engine::Type<DailyOpCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::DailyOpCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    // The manager comes as a Ref, not a plain reference, because the constructor of the place
    // takes a Ref to it.
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(const Engine::Ref<DailyOpsManager>& dailyOps,
                                                                           const GameModesUnlockManager& unlocks,
                                                                           const GameReward& specificReward);

    // This is the one constructor in the header without a localization module, so mainText has to
    // get its words by another route.
    DailyOpCurrencyShortcutLocation(Engine::Ref<DailyOpsManager> dailyOpsManager, Engine::Ref<DailyOpMission> dailyOp,
                                    DailyOpShortcutState state);

    // Constant, so the op's state, open or closed, does not change the answer.
    bool fullAlpha() const override { return true; }
    std::string mainText() const override;
};

/// The first dark-zone stage whose stage or unfinished missions pay the currency; an abyssal one only when no
/// regular stage does and the abyssal zone has been seen.
class DarkZoneCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<DarkZoneShortcutLocation> {
public:
    static void Describe(Engine::Type<DarkZoneCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::DarkZoneCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const DarkZoneManager& darkZone, const GameModesUnlockManager& unlocks,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    // The lock is passed apart from the stage, so a place can name a stage while the zone is still
    // locked.
    DarkZoneCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                     Engine::Ref<DarkZoneStageBase> stage, bool isDarkZoneLocked);
};

/// A titan of the player's alliance whose fight pays the currency.
class TitanCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<TitanShortcutLocation> {
public:
    static void Describe(Engine::Type<TitanCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::TitanCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    // No unlock manager is asked for: the alliance and its titans are the inputs that decide.
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const Alliances::AllianceManager& alliance, const Alliances::TitansManager& titans,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    TitanCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                  Engine::Ref<Alliances::TitanData> titan);

    // Both answers are constant, so a titan place has no locked form; showClick and showLock must
    // stay opposites if one is ever made conditional.
    bool showClick() const override { return true; }
    bool showLock() const override { return false; }
    std::string mainText() const override;
};

}  // namespace Kelvo
