/*
 * Checks how ability items turn table rows into values and displayed statistics, and how an item
 * id leads to its table and definition. The tests create a weapon first, then an ability of the
 * wanted kind from rows written in place, and compare the statistics by position and name. Levels
 * are moved through the hero's slots.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "game/model/items/ItemDefinitionPath.h"
#include "game/model/items/abilities/AbilityManager.h"

namespace ItemsTests {
namespace {

class AbilityItemTest : public ItemsTest {
protected:
    // Item is the ability kind and Table the config type that its rows are parsed into. The first
    // row holds the column names and the others are levels from 1 up. The item is also set as the
    // hero's ability, so a second call in a test replaces the first one there.
    template <class Item, class Table>
    Ref<Item> Ability(std::vector<Row> rows) {
        auto item = New<Item>(*hero, AbilityItemSetup{cards, "TestConfig", New<AbilityDefinition>(), nullptr,
                                                      TablesTests::Filled<Table>(std::move(rows))});
        hero->ability = item;
        return item;
    }
    static std::vector<std::string> Names(const Statistics& statistics) {
        std::vector<std::string> names;
        for (const auto& statistic : statistics) names.push_back(statistic->nameId());
        return names;
    }
};

TEST_F(AbilityItemTest, TheIdChoosesTableAndDefinition) {
    // The table is the part before the dash, while the definition path below drops the word Config
    // and keeps the suffix. Ids with different suffixes can so share a table and still have their
    // own definitions.
    EXPECT_EQ(AbilityManager::TableOf("AbilityDamageConfig-x"), "AbilityDamageConfig");
    EXPECT_EQ(AbilityManager::TableOf("TurretConfig"), "TurretConfig");
    EXPECT_EQ(ItemDefinitionPath("abilities", "AbilityDamageConfig-x"), "definitions/abilities/AbilityDamage-x");
    EXPECT_EQ(ItemDefinitionPath("weapons", "RifleXConfig"), "definitions/weapons/RifleX");
}

TEST_F(AbilityItemTest, EachKindAppendsItsValuesAfterThoseOfItsBase) {
    // The damage statistic is worked out from the weapon, so one has to exist before the
    // statistics are read.
    Weapon(Constants("1"));
    const auto molotov =
        Ability<MolotovAbilityItem, MolotovConfig>({{"itemLevel", "cardId", "cardCount", "softCost", "power",
                                                     "rechargeTime", "damage", "fireDamage", "fireDuration"},
                                                    {"1", "-", "0", "0", "100", "10", "50", "12.9", "3"},
                                                    {"2", "-", "0", "0", "200", "9", "60", "14.2", "4"}});
    // The first three come from the base and the last three from the molotov. Later checks use
    // fixed positions, so a statistic inserted in the base shifts them.
    EXPECT_EQ(Names(molotov->GetStatistics()),
              (std::vector<std::string>{"ID_Power", "ID_Damage", "ID_AbilityCooldown", "ID_AbilityDamage",
                                        "ID_AbilityFireDamage", "ID_AbilityFireDuration"}));
    // 12.9 becomes 12, so the fraction is cut and not rounded.
    EXPECT_EQ(molotov->GetStatistics()[4]->value(), "12") << "the fire damage is shown whole";
    EXPECT_EQ(molotov->GetStatistics()[1]->currentInt(), 50) << "power 100 is worth the weapon's 50 a second";

    const auto frenzy = Ability<FrenzyExplosiveAbilityItem, ExplosiveFrenzyConfig>(
        {{"itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime", "fireRateBonus", "duration",
          "damage", "probability"},
         {"1", "-", "0", "0", "10", "10", "1.5", "5", "20", "0.25"}});
    // The fire rate bonus and the probability get no statistic of their own; the bonus is read
    // through fireRateMultiply below.
    EXPECT_EQ(Names(frenzy->GetStatistics()), (std::vector<std::string>{"ID_Power", "ID_Damage", "ID_AbilityCooldown",
                                                                        "ID_Duration", "ID_AbilityDamage"}));
    EXPECT_FLOAT_EQ(frenzy->fireRateMultiply(), 1.5f);
    EXPECT_FLOAT_EQ(static_cast<const IFrenzyAbilityItem&>(*frenzy).duration(), 5);
}

TEST_F(AbilityItemTest, TheSlowdownLastsAsLongAsTheNextLevelSays) {
    Weapon(Constants("1"));
    const auto wave = Ability<ForceWaveSlowdownAbilityItem, ForceWaveSlowdownConfig>(
        {{"itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime", "movementSlowdown",
          "slowdownDuration"},
         {"1", "-", "0", "0", "10", "10", "0.2", "2"},
         {"2", "-", "0", "0", "20", "9", "0.3", "3"}});
    // At the first level the slowdown comes from row 1, 0.2, but the duration comes from row 2, 3
    // and not 2.
    EXPECT_FLOAT_EQ(wave->movementSlowdown(), 0.2f);
    EXPECT_FLOAT_EQ(wave->slowdownDuration(), 3);
    const auto statistics = wave->GetStatistics();
    EXPECT_EQ(statistics[3]->nameId(), "ID_Duration");
    // The duration shown is already that of the next level, so there is no gain left to display.
    EXPECT_FALSE(statistics[3]->hasIncrease());
    EXPECT_EQ(statistics[4]->value(), "20%");
    // Slot 2 holds the ability's level, counted from zero. With two rows, 1 is the last level, and
    // no statistic may promise an increase.
    hero->slots["2"] = 1;
    for (const auto& statistic : wave->GetStatistics()) EXPECT_FALSE(statistic->hasIncrease()) << statistic->nameId();
}

}  // namespace
}  // namespace ItemsTests
