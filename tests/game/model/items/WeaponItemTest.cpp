/*
 * Checks a weapon item's damage, rates and displayed statistics against numbers worked out by
 * hand. Each damage test builds its weapon from text constants, the first of which picks the
 * damage mode, and reads the shot damage for the hero the fixture provides. The weapon reads the
 * hero anew at each call, so a test can change a tier or a slot level between two reads and expect
 * a different result from the same weapon. A separate table checks how single statistics turn
 * numbers into text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ItemsFixture.h"
#include "game/model/items/ItemStatistic.h"

namespace ItemsTests {
namespace {

using WeaponItemTest = ItemsTest;

TEST_F(WeaponItemTest, AFreshHeroShootsTwiceTheFirstShotByItsLevelAlone) {
    hero->armorTier = 3;
    hero->abilityTier = 3;
    const auto weapon = Weapon(Constants("1"));
    EXPECT_FLOAT_EQ(weapon->shotDamage(), 20);
}

TEST_F(WeaponItemTest, ModeOneMeasuresEveryBonusByTheWeaponsFirstPower) {
    EquipHero();
    const auto weapon = Weapon(Constants("1"));
    hero->slots["0"] = 1;
    // 20 + ability 120/100 x 10 + armor 300/100 x 10 + skill 60/100 x 10 + level 200/100 x 10, times 3.
    EXPECT_FLOAT_EQ(weapon->shotDamage(), (20 + 12 + 30 + 6 + 20) * 3.0f);
    // At tier 3 the whole armor term of 30 drops out while the other terms stay, so the sum falls
    // from 88 to 58 and the damage from 264 to 174.
    hero->armorTier = 3;
    EXPECT_FLOAT_EQ(weapon->shotDamage(), (20 + 12 + 6 + 20) * 3.0f);
}

TEST_F(WeaponItemTest, ModeTwoMeasuresEveryBonusByItsOwnFirstLevelAndWeightsIt) {
    EquipHero();
    // After the mode come the weights of ability, armor, skill and level in that order. The
    // weighted sum is 81, which gives 243.
    const auto weapon = Weapon(Constants("2", "2", "0.5", "1", "0.05"));
    hero->slots["0"] = 1;
    // 20 + ability 1 x 10 x 2 + armor 2 x 10 x 0.5 + skill 3 x 10 + level 2 x 10 x 0.05, times 3.
    EXPECT_FLOAT_EQ(weapon->shotDamage(), (20 + 20 + 10 + 30 + 1) * 3.0f);
}

TEST_F(WeaponItemTest, AnotherModeFailsEveryRead) {
    const auto weapon = Weapon(Constants("3"));
    try {
        (void)weapon->shotDamage();
        // FAIL returns from the test without throwing, so the handler below sees only what the
        // weapon itself throws.
        FAIL() << "mode 3 gave a shot damage";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "shotDamageCalculation '3' is not implemented!");
    }
}

TEST_F(WeaponItemTest, RatesAndAccuracyRoundHalfToEvenInSinglePrecision) {
    EXPECT_FLOAT_EQ(WeaponItem::RateOfFire(0.3f), 3.3f);
    // 1 / 0.8 is 1.25, a tie at one decimal, and it goes to the even 1.2 where rounding half up
    // would give 1.3. Below, 85.5 goes up to 86 and 84.5 down to 84 by the same rule.
    EXPECT_FLOAT_EQ(WeaponItem::RateOfFire(0.8f), 1.2f);
    EXPECT_EQ(WeaponItem::GuiAccuracy(0.855f), 86);
    EXPECT_EQ(WeaponItem::GuiAccuracy(0.845f), 84);
}

TEST_F(WeaponItemTest, StatisticsCompareTheBoughtLevelWithTheNext) {
    const auto weapon = Weapon(Constants("1"));
    const auto statistics = weapon->GetStatistics();
    // This has to stop the test on a wrong size, because the loop below uses the same index for
    // the six names.
    ASSERT_EQ(statistics.size(), 6u);
    const char* names[] = {"ID_Power", "ID_Damage", "ID_MagazineSize", "ID_Accuracy", "ID_FireRate", "ID_Reload"};
    for (size_t i = 0; i < statistics.size(); ++i) EXPECT_EQ(statistics[i]->nameId(), names[i]);
    EXPECT_EQ(statistics[0]->value(), "100");
    EXPECT_EQ(statistics[0]->increase(), "+100");
    EXPECT_EQ(statistics[3]->value(), "86%");
    EXPECT_FALSE(statistics[3]->hasIncrease()) << "a lower accuracy is no increase";
    EXPECT_FLOAT_EQ(statistics[4]->currentFloat(), 3.3f);
    EXPECT_TRUE(statistics[4]->hasIncrease()) << "a float that falls still shows its change";
    // Level 2 is the last one, so there is no next level to compare with and even the fire rate
    // loses its change.
    hero->slots["0"] = 2;
    for (const auto& statistic : weapon->GetStatistics()) EXPECT_FALSE(statistic->hasIncrease()) << statistic->nameId();
}

TEST(ItemStatisticTest, FormatsValuesAndChanges) {
    struct Case {
        Ref<ItemStatistic> statistic;
        const char* value;
        const char* increase;
        StatFormatting type;
    };
    // The factories take the current value first and the next one second. A falling integer shows
    // no change, while a falling float shows a negative one. Thousands are split by a no-break
    // space, and its literal ends before "200" because a hex escape would swallow the digits that
    // follow. 12.5 percent rounds to the even 12.
    const Case cases[] = {
        {ItemStatistic::CreateInt("a", 1200, 1000, nullptr),
         "1\xC2\xA0"
         "200",
         "", StatFormatting::Classic},
        {ItemStatistic::CreateIntPercent("a", 5, 7, nullptr), "5%", "+2%", StatFormatting::Percent},
        {ItemStatistic::CreateFloat("a", 2.5f, 2.0f, nullptr), "2.5", "-0.5", StatFormatting::Classic},
        {ItemStatistic::CreateFloatX("a", 1.5f, 2.0f, nullptr), "x1.5", "+0.5", StatFormatting::Multiply},
        {ItemStatistic::CreateFloatRoundedSignPercent("a", 0.125f, 0.125f, nullptr), "+12%", "",
         StatFormatting::Percent},
        {ItemStatistic::CreateFloatRoundedSignPercent("a", -0.05f, 0.0f, nullptr), "-5%", "+5%",
         StatFormatting::Percent},
        {ItemStatistic::CreateFloatPercent("a", 0.125f, 0.25f, nullptr), "12.5%", "+12%", StatFormatting::Percent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.statistic->value(), c.value);
        EXPECT_EQ(c.statistic->increase(), c.increase);
        EXPECT_EQ(c.statistic->type(), c.type);
    }
}

}  // namespace
}  // namespace ItemsTests
