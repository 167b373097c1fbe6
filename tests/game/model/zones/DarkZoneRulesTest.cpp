/*
 * Checks the arithmetic of the dark zone: prices by index, sale prices, the modifier for a weapon
 * power and the power a mission requires. The rules are static functions that work on their
 * arguments alone. Only the modifier test needs a table, which Modifiers builds by sending text
 * cells through the row's own Deserialize.
 */
#include <gtest/gtest.h>

#include "game/model/tables/missions/DarkZoneModifiers.h"
#include "game/model/zones/DarkZoneRules.h"

namespace {
using Kelvo::DarkZoneModifiers;
using Kelvo::DarkZoneRules;
using Kelvo::WeaponType;

// Only the power and the assault health differ from row to row. SniperHealth is 7, AssaultDamage 5
// and the remaining columns 1, so the value that comes back tells which column was read.
DarkZoneModifiers Modifiers(std::initializer_list<std::pair<int32_t, float>> rows) {
    DarkZoneModifiers table;
    for (const auto& [power, assaultHealth] : rows) {
        Tarnwick::Core::ConfigurationRowData data;
        for (const char* column :
             {"MachinegunnerHealth", "ShotgunnerHealth", "SniperDamage", "MachinegunnerDamage", "ShotgunnerDamage"})
            data[column] = "1";
        data["WeaponPower"] = std::to_string(power);
        data["AssaultHealth"] = std::to_string(assaultHealth);
        data["SniperHealth"] = "7";
        data["AssaultDamage"] = "5";
        auto row = Engine::New<Kelvo::DarkZoneModifiersRow>();
        row->Deserialize(data);
        table.rows.push_back(row);
    }
    return table;
}

TEST(DarkZoneRules, PricesRepeatTheirLastEntryAndAnEmptyOrBrokenListGivesTheFallback) {
    // The field whenEmpty is the result when there is no entry to take. The text "10" is a number
    // and not a list, so it gives the fallback 1. A negative index takes the first entry.
    struct Case {
        const char* prices;
        int32_t index, whenEmpty, expected;
    } cases[] = {{"[20,40,80]", 0, 0, 20}, {"[20,40,80]", 5, 0, 80}, {"[20,40,80]", -1, 0, 20}, {"", 2, 1, 1},
                 {"10", 0, 1, 1},          {"[]", 0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DarkZoneRules::PriceAt(c.prices, c.index, c.whenEmpty), c.expected) << c.prices << " " << c.index;
}

TEST(DarkZoneRules, ASalePriceRoundsUpButStaysOnAWholeProduct) {
    // 25 x 0.7 = 17.5 becomes 18. As a float, 0.8 is slightly too large: in double precision 150 x
    // 0.8f is about 120.000002, and simply rounding up would give 121.
    struct Case {
        int32_t price;
        float modifier;
        int32_t expected;
    } cases[] = {{25, 0.7f, 18}, {10, 0.3f, 3}, {150, 0.8f, 120}, {25, 1.0f, 25}, {0, 0.7f, 0}, {7, 0.5f, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(DarkZoneRules::SalePrice(c.price, c.modifier), c.expected) << c.price << " x " << c.modifier;
}

TEST(DarkZoneRules, TheNearestRowByWeaponPowerIsChosenAndAMidpointGoesUp) {
    const DarkZoneModifiers table = Modifiers({{200, 1.1f}, {400, 1.2f}, {600, 1.3f}});
    EXPECT_FLOAT_EQ(*DarkZoneRules::GetModifier(0, table, WeaponType::AssaultRifle, true), 1.1f);
    // The midpoint of 200 and 400 is 300: just below it the lower row is nearer, and at 300 itself
    // the higher row wins.
    EXPECT_FLOAT_EQ(*DarkZoneRules::GetModifier(299.9f, table, WeaponType::AssaultRifle, true), 1.1f);
    EXPECT_FLOAT_EQ(*DarkZoneRules::GetModifier(300, table, WeaponType::AssaultRifle, true), 1.2f);
    EXPECT_FLOAT_EQ(*DarkZoneRules::GetModifier(9000, table, WeaponType::AssaultRifle, true), 1.3f);
    EXPECT_FLOAT_EQ(*DarkZoneRules::GetModifier(0, Modifiers({{500, 2}}), WeaponType::AssaultRifle, true), 2);
    // Several classes: the assault rifle is asked first, then the sniper rifle.
    EXPECT_FLOAT_EQ(*DarkZoneRules::GetModifier(0, table, WeaponType::All, false), 5);
    // The last argument chooses between health and damage: true reads SniperHealth here, while
    // false read AssaultDamage above.
    EXPECT_FLOAT_EQ(*DarkZoneRules::GetModifier(0, table, WeaponType::SniperRifle, true), 7);
    EXPECT_FALSE(DarkZoneRules::GetModifier(0, table, WeaponType::None, true));
}

TEST(DarkZoneRules, RequiredPowerClampsTheFirstStagesFactorAndRepeatsTheLastMultiplier) {
    const std::vector<float> multipliers = {1.0f, 1.2f};
    // With stage index 0 the result stays between 0 and the given power: 300 x 1.5 is cut to 300,
    // and a factor of -1 gives 0.
    EXPECT_EQ(DarkZoneRules::RequiredPower(multipliers, 1, 1.5f, 0, 300), 300) << "at most the stage's power";
    EXPECT_EQ(DarkZoneRules::RequiredPower(multipliers, 0, -1.0f, 0, 300), 0);
    // Later stages are not cut: 300 x 1.5 x 1.2 = 540, where index 2 lies past the list and takes
    // its last entry.
    EXPECT_EQ(DarkZoneRules::RequiredPower(multipliers, 2, 1.5f, 1, 300), 540) << "1.2 for the third mission";
    // An empty list counts as a multiplier of 1, so 400 x 1.25 = 500.
    EXPECT_EQ(DarkZoneRules::RequiredPower({}, 0, 1.25f, 3, 400), 500);
}

}  // namespace
