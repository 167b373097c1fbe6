/*
 * Feeds config texts to the ConfigParsing look-ups and checks which value each text gives and
 * which one an unlisted text falls back to. The look-ups keep no state between calls here, so the
 * expectations stand alone, except in the day test, where one variable is passed to two calls and
 * the second overwrites it.
 */
#include <gtest/gtest.h>

#include "game/model/parsing/ConfigParsing.h"

namespace ParsingTests {

using namespace Kelvo;

TEST(ConfigParsing, AcceptsOnlyTheListedTextsAndFallsBack) {
    EXPECT_EQ(ConfigParsing::GetFaction("IvoryTower", true), Faction::IvoryTower);
    // Case counts here: the lower-case text is not matched and gives None.
    EXPECT_EQ(ConfigParsing::GetFaction("agents", false), Faction::None);
    EXPECT_EQ(ConfigParsing::GetDamageType("Toxic", true), ElementType::Toxic);
    EXPECT_EQ(ConfigParsing::GetDamageType("None", false), ElementType::None);
    EXPECT_EQ(ConfigParsing::GetHeroType("Assault", true), WeaponType::AssaultRifle);
    EXPECT_EQ(ConfigParsing::GetHeroType("AssaultRifle", false), WeaponType::None);
    EXPECT_EQ(ConfigParsing::GetAbilityType("Support", true), AbilityCategory::Support);
    EXPECT_EQ(ConfigParsing::GetGrade("Gold", true), Grade::Gold);
    // The same unlisted text gives two answers: with true the fallback is Iron, with false it is
    // None. Changing a caller's flag therefore changes the value it gets for a bad text.
    EXPECT_EQ(ConfigParsing::GetGrade("Wood", true), Grade::Iron);
    EXPECT_EQ(ConfigParsing::GetGrade("Wood", false), Grade::None);
    EXPECT_EQ(ConfigParsing::ConvertCurrency("hard"), CurrencyType::Hard);
    EXPECT_EQ(ConfigParsing::ConvertCurrency("intel"), CurrencyType::Soft);
    EXPECT_EQ(ConfigParsing::GetModeAllowed("Campaign", true), MissionModeAllowed::Campaign);
    EXPECT_EQ(ConfigParsing::GetModeAllowed("1", false), MissionModeAllowed::Both);
    EXPECT_EQ(ConfigParsing::GetCycleTheme("halloween", false), CycleTheme::Christmas);
    EXPECT_EQ(ConfigParsing::GetGameMode("Dark Zone", true), GameModesGui::GameMode::DarkZone);
    EXPECT_EQ(ConfigParsing::GetGameMode("Versus", true), GameModesGui::GameMode::Multiplayer);
    EXPECT_EQ(ConfigParsing::GetGameMode("Vs Mode", false), GameModesGui::GameMode::Undefined);
}

TEST(ConfigParsing, TitanRaritiesAndCardTypesAlsoTakeNumbersAndOnlyCardTypesIgnoreCase) {
    EXPECT_EQ(ConfigParsing::GetTitanRarity("Brutal", true), Alliances::TitanRarity::Brutal);
    // A number is read as the enumerator's value, so "3" gives Nightmare.
    EXPECT_EQ(ConfigParsing::GetTitanRarity("3", true), Alliances::TitanRarity::Nightmare);
    EXPECT_EQ(ConfigParsing::GetTitanRarity("brutal", false), Alliances::TitanRarity::Normal);
    EXPECT_EQ(ConfigParsing::GetCardType("catalyst", true), CardType::Catalyst);
    EXPECT_EQ(ConfigParsing::GetCardType("0", true), CardType::Hero);
    EXPECT_EQ(ConfigParsing::GetCardType("weapon", false), CardType::Item);
}

TEST(ConfigParsing, DaysAndNanobots) {
    DayOfWeek day = DayOfWeek::Sunday;
    EXPECT_TRUE(ConfigParsing::GetDayOfWeek("Sat", day));
    EXPECT_EQ(day, DayOfWeek::Saturday);
    EXPECT_FALSE(ConfigParsing::GetDayOfWeek("Saturday", day));
    // A failed parse still writes its output: day held Saturday from the call before and is now
    // Monday. A caller that wants to keep its old value must test the result first.
    EXPECT_EQ(day, DayOfWeek::Monday);
    EXPECT_TRUE(ConfigParsing::IsNanobot("nanobot4"));
    EXPECT_FALSE(ConfigParsing::IsNanobot("nanobot5"));
    EXPECT_EQ(ConfigParsing::GetNanobot("nanobot3"), Nanobot::Id3);
    EXPECT_EQ(ConfigParsing::GetNanobot(Nanobot::Id2), "nanobot2");
    EXPECT_EQ(ConfigParsing::GetNanobotSortingNumber(Nanobot::Id1), 4);
    // A value outside the enumerators sorts as 0 instead of failing.
    EXPECT_EQ(ConfigParsing::GetNanobotSortingNumber(static_cast<Nanobot>(7)), 0);
}

}  // namespace ParsingTests
