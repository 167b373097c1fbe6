/*
 * Checks how HeroPower turns a hero's weapon, armor, ability, level and skill into total power,
 * health, a ceiling, an element bonus and shot damage. Each test sets fields on the stub hero,
 * equips it through the fixture and reads the results, which follow later changes to those fields.
 * Reading a total can also report it, and the stub records those reports for the tests to compare.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"

namespace ItemsTests {
namespace {

using HeroPowerTest = ItemsTest;

TEST_F(HeroPowerTest, AHeroWithAWeaponOnlyCountsItAndItsLevel) {
    Weapon(Constants("1"));
    // Weapon 100 plus level 100, both at coefficient 1. The missing armor and ability add nothing
    // but are logged.
    EXPECT_FLOAT_EQ(hero->power().ComputeTotalPower(), 200);
    EXPECT_GE(CountLines("Hero was not properly initialized."), 1u);
}

TEST_F(HeroPowerTest, ReadingThePowerReportsItOnceWhenItChanged) {
    Weapon(Constants("1"));
    HeroPower& power = hero->power();
    // -1 is the stub's stored power before any report, and it becomes the old value in the first
    // one.
    EXPECT_EQ(power.serverHeroPower(), -1);
    EXPECT_EQ(power.totalPower(), 200);
    EXPECT_EQ(power.totalPower(), 200);
    ASSERT_EQ(hero->reports.size(), 1u);
    EXPECT_EQ(hero->reports[0], std::make_pair(200, -1));
    // Slot 0 moves the weapon to its second row: 200 + level 100 = 300. Asking for the bonus, 300
    // / 4 = 75, refreshes the total as well, so it causes the second report.
    hero->slots["0"] = 1;
    EXPECT_EQ(power.bonusPower(), 75);
    ASSERT_EQ(hero->reports.size(), 2u);
    EXPECT_EQ(hero->reports[1], std::make_pair(300, 200));
}

TEST_F(HeroPowerTest, SumsTheUnlockedItemsLevelAndSkill) {
    EquipHero();
    Weapon(Constants("1"));
    HeroPower& power = hero->power();
    // Tier 2 gives 2 and ascension 1 gives 1.5; the two multiply to 3.
    EXPECT_FLOAT_EQ(power.powerCoef(), 3);
    // Weapon 300 + level 600 + skill 60 + ability 120 + armor 300.
    EXPECT_FLOAT_EQ(power.ComputeTotalPower(), 1380);
    // Health 3 x 2000, plus the armor's 3 x 2.
    EXPECT_EQ(power.totalHealth(), 6006);
    // Unlock tiers above the hero's tier of 2 lock both items although they are still equipped.
    // What remains is weapon 300 + level 600.
    hero->armorTier = 3;
    hero->abilityTier = 3;
    hero->skillLocked = true;
    EXPECT_FLOAT_EQ(power.ComputeTotalPower(), 900) << "locked parts add nothing";
    EXPECT_EQ(power.totalHealth(), 6000);
    // A chosen state counts every part whatever is locked: level 1 at tier 1 without ascension gives weapon 100,
    // armor 50, ability 40, level 100 and the skill's base of 20.
    EXPECT_EQ(power.ComputeTotalPowerFor(1, 1, 0, false), 310);
    // The last argument adds the element bonus: a quarter of 310 is 77.5, cut to 77.
    EXPECT_EQ(power.ComputeTotalPowerFor(1, 1, 0, true), 310 + 77);
}

TEST_F(HeroPowerTest, TheCeilingTakesTheTopTierAndAscension) {
    EquipHero();
    hero->skillMaxPower = 5;
    Weapon(Constants("1"));
    HeroPower& power = hero->power();
    power.ComputeMaxTotalPower();
    // Coefficient 5 x 2 = 10 over weapon 300, armor 100, ability 80 and level 300, plus the skill's 5.
    EXPECT_EQ(power.maxTotalPower(), 7805);
    EXPECT_FLOAT_EQ(power.powerProgress(), 1380.0f / 7805.0f);
}

TEST_F(HeroPowerTest, TheElementBonusIsAQuarterRoundedDown) {
    EXPECT_EQ(HeroPower::GetBonusPowerFor(7), 1);
    EXPECT_EQ(HeroPower::GetBonusPowerFor(3), 0);
    Weapon(Constants("1"));
    const HeroPower::EnemyElements toxic{{0.5f, ElementType::Kinetic}, {0.5f, ElementType::Toxic}};
    const HeroPower::EnemyElements kinetic{{1.0f, ElementType::Kinetic}};
    // One enemy share in the hero's own element, Toxic, is enough for the full quarter: 200 + 50.
    // The bonus is not scaled by the share of 0.5.
    EXPECT_EQ(hero->power().GetHeroPower(&toxic), 250);
    EXPECT_EQ(hero->power().GetHeroPower(&kinetic), 200);
    EXPECT_EQ(hero->power().GetHeroPower(nullptr), 200);
}

}  // namespace
}  // namespace ItemsTests

namespace ItemsTests {
namespace {

TEST_F(HeroPowerTest, AnEventBonusRaisesShotsOutsideRaidsVersusAndOfflinePlay) {
    using GameModesGui::GameMode;
    hero->armorTier = 3;
    hero->abilityTier = 3;
    Weapon(Constants("1"));
    HeroPower& power = hero->power();
    EXPECT_FLOAT_EQ(power.GetShotDamageMultiplier(GameMode::NormalMode), 1);
    power.SetDamageModifierForAllGameModes(1.5f);
    EXPECT_FLOAT_EQ(power.GetShotDamageMultiplier(GameMode::NormalMode), 1.5f);
    EXPECT_FLOAT_EQ(power.GetShotDamageMultiplier(GameMode::Raid), 1);
    // The base shot is 20: the weapon's 10 plus as much again, because the level's power of 100
    // equals the weapon's. The bonus of 1.5 makes it 30 in HardMode and leaves OfflineMode at 20.
    EXPECT_FLOAT_EQ(power.GetShotDamage(GameMode::HardMode), 30);
    EXPECT_FLOAT_EQ(power.GetShotDamage(GameMode::OfflineMode), 20);
}

}  // namespace
}  // namespace ItemsTests
