/*
 * Checks what an upgradable item reads from its table, using armor as the example: level, grade,
 * prices, power, card progress and slot state. A test builds a table, wraps it in an ArmorItem
 * through Armor, and moves the hero's bought index in slot 1 to visit other rows. Grades come from
 * a cache of the row index at which each grade starts, filled once when the item is made, while
 * the other values follow the hero's current fields.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "game/model/items/ItemsGui.h"

namespace ItemsTests {
namespace {

class ItemTest : public ItemsTest {
protected:
    /// Ten armor levels, two of each grade: level n costs 100 n soft and n cards, and gives power 10 n and
    /// armor 1.5 n. The hero is at tier 2 (coefficient 2) and ascension 1 (coefficient 1.5).
    Ref<ArmorItem> TenLevelArmor() {
        std::vector<Row> rows{{"itemLevel", "cardId", "cardCount", "softCost", "power", "armor"}};
        const char* grades[] = {"IronGun", "BronzeGun", "SilverGun", "GoldGun", "PlatinumGun"};
        for (int level = 1; level <= 10; ++level)
            rows.push_back({std::to_string(level), grades[(level - 1) / 2], std::to_string(level),
                            std::to_string(100 * level), std::to_string(10 * level), std::to_string(1.5 * level)});
        return Armor(TablesTests::Filled<ArmorConfig>(rows));
    }
    // Makes the item, fills its grade cache and equips it. The cache is built from the table's
    // card ids, so those must be in the fixture's card sheet to count as a grade of their own.
    Ref<ArmorItem> Armor(const Ref<ArmorConfig>& table) {
        auto armor = New<ArmorItem>(*hero, cards, "TestArmorConfig", New<ArmorDefinition>(), nullptr, table);
        armor->CacheGrades();
        hero->armor = armor;
        return armor;
    }
};

TEST_F(ItemTest, ReadsLevelGradePricesAndPowerOfTheBoughtRow) {
    hero->heroTier = 2;
    hero->slots["4"] = 1;
    // The armor's second statistic converts power into damage by the ratio of the weapon's first
    // level, so a weapon must be equipped before GetStatistics is read.
    Weapon(Constants("1"));
    const auto armor = TenLevelArmor();
    // Each entry is the zero-based row where a grade begins: Iron at 0, Bronze at 2, and so on to
    // Platinum at 8.
    EXPECT_EQ(armor->gradeCache(), (std::vector<int32_t>{0, 2, 4, 6, 8}));

    // Level is the bought index plus one, and numberInGrade also counts from one. The prices are
    // those of the next row: with index 3 the hero has level 4 and pays level 5's 500 soft and 5
    // cards. Power and armor are multiplied by 3, so level 4 gives 40 x 3 = 120 and 6 x 3 = 18. On
    // the last row the prices and the next power are its own.
    struct Case {
        int32_t bought, level;
        Grade grade;
        int32_t levelsInGrade, numberInGrade, softPrice, cardPrice;
        float power, nextPower, armor;
        bool max;
    };
    const Case cases[] = {
        {0, 1, Grade::Iron, 2, 1, 200, 2, 30, 60, 4.5f, false},
        {3, 4, Grade::Bronze, 2, 2, 500, 5, 120, 150, 18, false},
        {4, 5, Grade::Silver, 2, 1, 600, 6, 150, 180, 22.5f, false},
        {7, 8, Grade::Gold, 2, 2, 900, 9, 240, 270, 36, false},
        {9, 10, Grade::Platinum, 2, 2, 1000, 10, 300, 300, 45, true},
        // A table that shrank: the stored index reads the last row.
        {15, 10, Grade::Platinum, 2, 2, 1000, 10, 300, 300, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        // The same item is kept for all cases; only the hero's slot changes, so each getter has to
        // look the index up again.
        hero->slots["1"] = c.bought;
        EXPECT_EQ(armor->level(), c.level);
        EXPECT_EQ(armor->itemGrade(), c.grade);
        EXPECT_EQ(armor->numberOfLevelsInGrade(), c.levelsInGrade);
        EXPECT_EQ(armor->currentNumberInGrade(), c.numberInGrade);
        EXPECT_EQ(armor->softPrice(), c.softPrice);
        EXPECT_EQ(armor->cardPrice(), c.cardPrice);
        EXPECT_FLOAT_EQ(armor->power(), c.power);
        EXPECT_FLOAT_EQ(armor->nextLevelPower(), c.nextPower);
        EXPECT_FLOAT_EQ(armor->armor(), c.armor);
        EXPECT_EQ(armor->isMaxLevel(), c.max);
        const auto statistics = armor->GetStatistics();
        ASSERT_EQ(statistics.size(), 3u);
        EXPECT_EQ(statistics[0]->nameId(), "ID_Power");
        EXPECT_EQ(statistics[2]->nameId(), "ID_Health");
        // Power 100 of the weapon's first level is worth its 50 damage a second.
        EXPECT_EQ(statistics[1]->currentInt(), static_cast<int32_t>(c.power / 2));
        // At the last row the next level is the current one: nothing shows an increase.
        EXPECT_EQ(statistics[2]->hasIncrease(), !c.max);
    }
    // The power ceiling takes the top tier (5) and the ascension row before the last (2).
    EXPECT_FLOAT_EQ(armor->maxPower(), 1000);
    // Level 4 at tier 3 and ascension 3: 40 x 3 x 3.
    EXPECT_EQ(armor->GetPowerFor(4, 3, 3), 360);
}

TEST_F(ItemTest, ANewRecordReadsTheFirstRowAsIron) {
    const auto armor = TenLevelArmor();
    // The slots map is empty, and a slot without an entry reads as index 0.
    EXPECT_EQ(armor->boughtIndex(), 0);
    EXPECT_EQ(armor->level(), 1);
    EXPECT_EQ(armor->itemGrade(), Grade::Iron);
    EXPECT_EQ(armor->nextLevelItemGrade(), Grade::Iron);
}

TEST_F(ItemTest, ATableOfThreeGradesGivesTheLastTwoARowEach) {
    std::vector<Row> rows{{"itemLevel", "cardId", "cardCount", "softCost", "power", "armor"}};
    for (int level = 1; level <= 15; ++level)
        rows.push_back({std::to_string(level),
                        level <= 5    ? "IronGun"
                        : level <= 10 ? "BronzeGun"
                                      : "SilverGun",
                        "1", "1", "1", "1"});
    const auto armor = Armor(TablesTests::Filled<ArmorConfig>(rows));
    // Only three grades are found, at rows 0, 5 and 10. The cache is then filled up to six
    // entries, one row apart: 11, 12 and 13.
    EXPECT_EQ(armor->gradeCache(), (std::vector<int32_t>{0, 5, 10, 11, 12, 13}));
    hero->slots["1"] = 11;
    EXPECT_EQ(armor->itemGrade(), Grade::Gold);
    hero->slots["1"] = 12;
    EXPECT_EQ(armor->itemGrade(), Grade::Platinum);
    // Index 14 lies beyond the last cached start, 13, and still reads as Platinum, the highest
    // grade.
    hero->slots["1"] = 14;
    EXPECT_EQ(armor->itemGrade(), Grade::Platinum);
}

TEST_F(ItemTest, AnUnknownRowCardCountsAsIronWithAWarning) {
    const auto armor =
        Armor(TablesTests::Filled<ArmorConfig>({{"itemLevel", "cardId", "cardCount", "softCost", "power", "armor"},
                                                {"1", "-", "0", "0", "1", "1"},
                                                {"2", "NoSuchCard", "1", "1", "2", "2"},
                                                {"3", "BronzeGun", "1", "1", "3", "3"}}));
    // The unknown card on row 1 starts no grade, so Bronze follows at 2. The filling goes on to 6
    // although the table has three rows, so a cached start may lie past the table's end.
    EXPECT_EQ(armor->gradeCache(), (std::vector<int32_t>{0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CountLines("Item didn't found card NoSuchCard for grade cache in item TestArmorConfig"), 1u);
    // A dash stands for no card and must pass without a warning.
    EXPECT_EQ(CountLines("didn't found card -"), 0u);
}

TEST_F(ItemTest, CardsOfTheNextLevelDecideTheSlotState) {
    hero->heroTier = 2;
    const auto armor = TenLevelArmor();
    hero->slots["1"] = 1;  // the next level costs 3 Bronze cards
    EXPECT_EQ(ItemsGui::GetItemState(*hero, *armor, {}), ItemsGui::ItemState::NotEnoughCards);
    EXPECT_FLOAT_EQ(armor->cardProgress(), 0);
    Own("BronzeGun", 3);
    EXPECT_EQ(armor->cardForUpgrade()->id(), "BronzeGun");
    EXPECT_EQ(armor->currentCards(), 3);
    EXPECT_FLOAT_EQ(armor->cardProgress(), 1);
    EXPECT_EQ(ItemsGui::GetItemState(*hero, *armor, {}), ItemsGui::ItemState::Upgrade);
    // The hero is at tier 2, so an unlock tier of 3 locks the slot. That outranks the cards, which
    // would still pay for the upgrade.
    hero->armorTier = 3;
    EXPECT_EQ(ItemsGui::GetItemState(*hero, *armor, {}), ItemsGui::ItemState::Locked);
    // The armor is still locked here, so a finished item shows as Max before the lock is
    // considered.
    hero->slots["1"] = 9;
    EXPECT_EQ(ItemsGui::GetItemState(*hero, *armor, {}), ItemsGui::ItemState::Max);
}

TEST_F(ItemTest, AFreeUpgradeWithoutCardsIsNoProgress) {
    const auto armor =
        Armor(TablesTests::Filled<ArmorConfig>({{"itemLevel", "cardId", "cardCount", "softCost", "power", "armor"},
                                                {"1", "IronGun", "0", "0", "1", "1"},
                                                {"2", "IronGun", "0", "0", "2", "2"}}));
    // With no cards owned and none needed the quotient would be 0 / 0; the progress has to be a
    // plain 0.
    EXPECT_FLOAT_EQ(armor->cardProgress(), 0);
    EXPECT_EQ(ItemsGui::GetArrowSprite(armor->cardProgress()), "kelvo-menu-survivor-detail-ability-upgrade-arrow");
    Own("IronGun", 1);
    // One card against a price of zero gives full progress, not an endless quotient.
    EXPECT_FLOAT_EQ(armor->cardProgress(), 1);
}

}  // namespace
}  // namespace ItemsTests
