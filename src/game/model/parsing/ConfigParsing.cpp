/*
 * Turns configuration texts into enumeration values, and nanobots back into texts. A getter
 * searches either a table written out here or the names registered with the engine's type
 * description, and on a miss returns a fixed fallback. The logError flag decides whether such a
 * miss is logged; the currency, weekday and nanobot parsers have no flag. No state is kept between
 * calls.
 */
#include "game/model/parsing/ConfigParsing.h"

#include <charconv>
#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/AsciiCase.h"

namespace Kelvo {

namespace {

// An initializer_list does not own its entries. A table written inside a call lasts until that
// call's full expression ends, which is enough for Find; a table that is kept needs static
// storage, as kNanobots has.
template <class E>
using Texts = std::initializer_list<std::pair<std::string_view, E>>;

// Compares exactly, including case and spaces, and the first match wins. On a miss the value is
// left untouched, so callers must look at the result before using it.
template <class E>
bool Find(Texts<E> texts, std::string_view text, E& value) {
    for (const auto& [name, entry] : texts)
        if (name == text) {
            value = entry;
            return true;
        }
    return false;
}

/// An enumerator by its own name, exactly; numbers are refused.
template <class E>
bool FindName(std::string_view text, E& value) {
    // Searches the names that the enumeration's Describe lists, so an enumerator left out there
    // cannot be parsed. For AbilityCategory "Support" is found, while "support" and "2" are not.
    for (const auto& entry : Engine::TypeOf<E>().enumValues)
        if (entry.name == text) {
            value = static_cast<E>(entry.value);
            return true;
        }
    return false;
}

/// An enumerator by name or decimal number, as enumerations parse everywhere; a number names no value of its own.
template <class E>
bool FindNameOrNumber(std::string_view text, bool ignoreCase, E& value) {
    // Names are tried before numbers, and ignoreCase affects names alone.
    for (const auto& entry : Engine::TypeOf<E>().enumValues)
        if (ignoreCase ? Engine::EqualsIgnoringCase(entry.name, text) : entry.name == text) {
            value = static_cast<E>(entry.value);
            return true;
        }
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12" passes, while "12a" stops at the letter and is
    // refused. A leading space or plus sign is refused too, as from_chars accepts neither, and a
    // number too large for 64 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    value = static_cast<E>(number);
    return true;
}

template <class E>
E Fallback(bool logError, std::string_view message, std::string_view text, E fallback) {
    // The text follows the message directly, which is why the callers' messages end in a space.
    if (logError) Engine::Log::Error("{}{}", message, text);
    return fallback;
}

}  // namespace

Faction ConfigParsing::GetFaction(std::string_view text, bool logError) {
    Faction value{};
    if (Find<Faction>({{"Agents", Faction::Agents},
                       {"Dragons", Faction::Dragons},
                       {"Elites", Faction::Elites},
                       {"Followers", Faction::Followers},
                       {"Mercs", Faction::Mercs},
                       {"Misfits", Faction::Misfits},
                       {"Resistance", Faction::Resistance},
                       {"Syndicate", Faction::Syndicate},
                       {"Warthogs", Faction::Warthogs},
                       {"Order", Faction::Order},
                       {"RPack", Faction::RPack},
                       {"IvoryTower", Faction::IvoryTower}},
                      text, value))
        return value;
    // "None" is not in the table, so that text also ends here and is logged when logError is set,
    // although the value returned is the one it names.
    return Fallback(logError, "Did not parsed faction correctly from ", text, Faction::None);
}

// None marks a failed parse. A caller that passes false for logError has to report the failure
// itself, as ObjectiveDailyOpExact does when its search finds nothing.
ElementType ConfigParsing::GetDamageType(std::string_view text, bool logError) {
    ElementType value{};
    if (Find<ElementType>({{"Kinetic", ElementType::Kinetic},
                           {"Toxic", ElementType::Toxic},
                           {"Magnetic", ElementType::Magnetic},
                           {"Nuclear", ElementType::Nuclear},
                           {"Electric", ElementType::Electric}},
                          text, value))
        return value;
    return Fallback(logError, "Did not parsed Damage Type correctly from ", text, ElementType::None);
}

// The configuration's words differ from the enumerators: "Assault" means AssaultRifle and "Sniper"
// means SniperRifle. The enumerator's own name "SniperRifle" is therefore not recognised and gives
// None.
WeaponType ConfigParsing::GetHeroType(std::string_view text, bool logError) {
    WeaponType value{};
    if (Find<WeaponType>({{"Assault", WeaponType::AssaultRifle},
                          {"LMG", WeaponType::LMG},
                          {"Sniper", WeaponType::SniperRifle},
                          {"Shotgun", WeaponType::Shotgun}},
                         text, value))
        return value;
    return Fallback(logError, "Did not parsed weapon type correctly from ", text, WeaponType::None);
}

AbilityCategory ConfigParsing::GetAbilityType(std::string_view text, bool logError) {
    AbilityCategory value{};
    if (FindName(text, value)) return value;
    // Offensive is also a regular value, so the result alone does not tell a failed parse from the
    // text "Offensive".
    return Fallback(logError, "Did not parsed Ability Type correctly from ", text, AbilityCategory::Offensive);
}

Grade ConfigParsing::GetGrade(std::string_view text, bool logError) {
    Grade value{};
    // "None" is turned away before the name search, so it takes the same path as an unknown text.
    if (text != "None" && FindName(text, value)) return value;
    // The flag changes the result as well as the logging. For an unknown grade a logging caller
    // gets Iron, a grade it can go on with, while a silent caller gets None, which it can test
    // for.
    return Fallback(logError, "Did not parsed card grade correctly from ", text, logError ? Grade::Iron : Grade::None);
}

CurrencyType ConfigParsing::ConvertCurrency(std::string_view text) {
    CurrencyType value{};
    if (Find<CurrencyType>({{"arenaToken", CurrencyType::ArenaToken},
                            {"hard", CurrencyType::Hard},
                            {"primaryEventToken", CurrencyType::PrimaryEventToken},
                            {"secondaryEventToken", CurrencyType::SecondaryEventToken},
                            {"soft", CurrencyType::Soft}},
                           text, value))
        return value;
    // There is no flag to silence this: an unknown currency is always logged and then treated as
    // Soft, so the caller still gets a usable type.
    Engine::Log::Error("Config value {} is not supported currency type at the moment", text);
    return CurrencyType::Soft;
}

// Accepts the three-letter forms only, so "Sunday" fails where "Sun" succeeds. The bool is the way
// to tell a parsed Monday from the fallback.
bool ConfigParsing::GetDayOfWeek(std::string_view text, DayOfWeek& day) {
    if (Find<DayOfWeek>({{"Sun", DayOfWeek::Sunday},
                         {"Mon", DayOfWeek::Monday},
                         {"Tue", DayOfWeek::Tuesday},
                         {"Wed", DayOfWeek::Wednesday},
                         {"Thu", DayOfWeek::Thursday},
                         {"Fri", DayOfWeek::Friday},
                         {"Sat", DayOfWeek::Saturday}},
                        text, day))
        return true;
    Engine::Log::Info("Parsing value '{}' to DayOfWeek has failed. No match was found.", text);
    // Find leaves the day untouched on a miss, so it is set here and the caller does not go on
    // with an old value.
    day = DayOfWeek::Monday;
    return false;
}

namespace {

// One table serves both directions. Names and ids must each stay unique so that "nanobot3" becomes
// Id3 and Id3 becomes "nanobot3" again. A new nanobot needs a row here to be parsed or written.
constexpr Texts<Nanobot> kNanobots{
    {"nanobot1", Nanobot::Id1}, {"nanobot2", Nanobot::Id2}, {"nanobot3", Nanobot::Id3}, {"nanobot4", Nanobot::Id4}};

}  // namespace

// Uses the same table as GetNanobot but logs nothing, so a text can be tested first without an
// error for those that are not nanobots.
bool ConfigParsing::IsNanobot(std::string_view text) {
    Nanobot value{};
    return Find(kNanobots, text, value);
}

Nanobot ConfigParsing::GetNanobot(std::string_view text) {
    Nanobot value{};
    if (Find(kNanobots, text, value)) return value;
    Engine::Log::Error("Did not parsed nanobot id correctly from {}", text);
    // An unknown text yields a real nanobot, so a caller that must tell the two apart should ask
    // IsNanobot first.
    return Nanobot::Id1;
}

// The reverse lookup compares ids and returns the first matching name as an owned string.
std::string ConfigParsing::GetNanobot(Nanobot nanobot) {
    for (const auto& [name, entry] : kNanobots)
        if (entry == nanobot) return std::string(name);
    Engine::Log::Error("Did not parsed nanobot enum correctly from {}",
                       Engine::TypeOf<Nanobot>().EnumName(static_cast<int64_t>(nanobot)));
    // Agrees with the fallback of the text parser: reading this name back gives Id1.
    return "nanobot1";
}

int ConfigParsing::GetNanobotSortingNumber(Nanobot nanobot) {
    const int index = static_cast<int>(nanobot);
    // Reverses the order of the underlying values: 0 gives 4, 1 gives 3, 2 gives 2 and 3 gives 1.
    // A value outside 0 to 3 gives 0, which is below the number of any listed one.
    return index >= 0 && index <= 3 ? 4 - index : 0;
}

MultiplayerEnvironment ConfigParsing::GetMultiplayerEnvironment(std::string_view text, bool logError) {
    MultiplayerEnvironment value{};
    if (FindName(text, value)) return value;
    // There is no separate failure value in the result: an unreadable environment becomes City,
    // and the log entry is the only sign of it.
    return Fallback(logError, "Did not parsed multiplayer environment correctly from ", text,
                    MultiplayerEnvironment::City);
}

MissionModeAllowed ConfigParsing::GetModeAllowed(std::string_view text, bool logError) {
    MissionModeAllowed value{};
    if (FindName(text, value)) return value;
    // An unknown text falls back to Both.
    return Fallback(logError, "Did not parsed mission mode allowed correctly from ", text, MissionModeAllowed::Both);
}

CycleTheme ConfigParsing::GetCycleTheme(std::string_view text, bool logError) {
    CycleTheme value{};
    if (FindName(text, value)) return value;
    // Christmas stands in for an unknown theme, so a misspelt name shows up as that theme and not
    // as a missing one.
    return Fallback(logError, "Did not parsed cycle theme correctly from ", text, CycleTheme::Christmas);
}

ArenaTheme ConfigParsing::GetArenaTheme(std::string_view text, bool logError) {
    ArenaTheme value{};
    if (FindName(text, value)) return value;
    // A misspelt arena theme gives Generic, the same value that the text "Generic" would.
    return Fallback(logError, "Did not parsed arena theme correctly from ", text, ArenaTheme::Generic);
}

GameModesGui::GameMode ConfigParsing::GetGameMode(std::string_view text, bool logError) {
    using GameMode = GameModesGui::GameMode;
    GameMode value{};
    // Several spellings lead to one mode, for example "Vs", "Versus" and "Multiplayer". Matching
    // is still exact, so "Hard campaign" with a small c is not found. A new spelling needs its own
    // row.
    if (Find<GameMode>({{"Daily Ops", GameMode::DailyOp},
                        {"Daily Op", GameMode::DailyOp},
                        {"DailyOp", GameMode::DailyOp},
                        {"DailyOps", GameMode::DailyOp},
                        {"Raid", GameMode::Raid},
                        {"DarkZone", GameMode::DarkZone},
                        {"Dark Zone", GameMode::DarkZone},
                        {"Hard Campaign", GameMode::HardMode},
                        {"Hard Mode", GameMode::HardMode},
                        {"HardMode", GameMode::HardMode},
                        {"HardCampaign", GameMode::HardMode},
                        {"Regular Event", GameMode::Event},
                        {"RegularEvent", GameMode::Event},
                        {"Event", GameMode::Event},
                        {"Normal Mode", GameMode::NormalMode},
                        {"Normal Campaign", GameMode::NormalMode},
                        {"NormalMode", GameMode::NormalMode},
                        {"NormalCampaign", GameMode::NormalMode},
                        {"Arena", GameMode::Arena},
                        {"Alliance", GameMode::Alliance},
                        {"Vs", GameMode::Multiplayer},
                        {"Multiplayer", GameMode::Multiplayer},
                        {"Versus", GameMode::Multiplayer},
                        {"Titan", GameMode::Titan},
                        {"Holiday Arena", GameMode::HolidayArena},
                        {"HolidayArena", GameMode::HolidayArena},
                        {"Offline Mode", GameMode::OfflineMode},
                        {"OfflineMode", GameMode::OfflineMode}},
                       text, value))
        return value;
    // Undefined has no row, so getting it back means that the text matched none of the spellings.
    return Fallback(logError, "Did not parsed game mode correctly from ", text, GameMode::Undefined);
}

Alliances::TitanRarity ConfigParsing::GetTitanRarity(std::string_view text, bool logError) {
    Alliances::TitanRarity value{};
    // Takes a name in its exact case or a decimal number: "Brutal" and "2" both give Brutal, while
    // "brutal" falls back to Normal.
    if (FindNameOrNumber(text, false, value)) return value;
    return Fallback(logError, "Did not parsed titan rarity from ", text, Alliances::TitanRarity::Normal);
}

CardType ConfigParsing::GetCardType(std::string_view text, bool logError) {
    CardType value{};
    // Unlike the titan rarity, names match here in any case, so "item" and "Item" are the same.
    // Decimal numbers are accepted as well.
    if (FindNameOrNumber(text, true, value)) return value;
    return Fallback(logError, "Did not parsed card type correctly from ", text, CardType::Item);
}

}  // namespace Kelvo
