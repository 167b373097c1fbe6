#pragma once
#include <string>
#include <string_view>

#include "game/model/cards/CardType.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

/// Turns the text cells of configuration tables into the game's enumerations, so that every feature accepts the
/// same texts and falls back to the same values. Matches are exact and case-sensitive unless said otherwise;
/// nothing throws. `logError` switches the error line for a text that matches nothing.
class ConfigParsing {
public:
    static Faction GetFaction(std::string_view text, bool logError);
    static ElementType GetDamageType(std::string_view text, bool logError);
    /// "Assault", "LMG", "Sniper", "Shotgun": the hero's weapon kind.
    static WeaponType GetHeroType(std::string_view text, bool logError);
    static AbilityCategory GetAbilityType(std::string_view text, bool logError);
    /// An unknown text gives Iron when logging, and None when not.
    static Grade GetGrade(std::string_view text, bool logError);
    /// The currencies a table may price in; any other text logs and gives Soft.
    static CurrencyType ConvertCurrency(std::string_view text);
    /// "Sun" to "Sat"; an unknown text leaves Monday and gives false.
    static bool GetDayOfWeek(std::string_view text, DayOfWeek& day);
    static bool IsNanobot(std::string_view text);
    static Nanobot GetNanobot(std::string_view text);
    static std::string GetNanobot(Nanobot nanobot);
    static int GetNanobotSortingNumber(Nanobot nanobot);
    static MultiplayerEnvironment GetMultiplayerEnvironment(std::string_view text, bool logError);
    static MissionModeAllowed GetModeAllowed(std::string_view text, bool logError);
    static CycleTheme GetCycleTheme(std::string_view text, bool logError);
    static ArenaTheme GetArenaTheme(std::string_view text, bool logError);
    static GameModesGui::GameMode GetGameMode(std::string_view text, bool logError);
    /// By value name or number, case-sensitive.
    static Alliances::TitanRarity GetTitanRarity(std::string_view text, bool logError);
    /// By value name in any case, or number; an unknown text gives Item.
    static CardType GetCardType(std::string_view text, bool logError);
};

}  // namespace Kelvo
