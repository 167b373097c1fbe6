/*
 * Checks that table rows of different classes can be read through shared interfaces, and that each
 * interface member reads its own column. Most tests build a table of one row from the schema, put
 * a distinct value in each column of interest, and compare what comes back through the interface.
 * They also check which interfaces a row must not offer, because code that asks a row for its kind
 * depends on a negative answer too. The mission test uses the shipped sheets instead and compares
 * the interface with the row's own accessors.
 */
#include <gtest/gtest.h>

#include <map>

#include "TablesFixture.h"
#include "game/model/tables/abilities/AbilityBaseConfig.h"
#include "game/model/tables/abilities/AbilityDamageConfig.h"
#include "game/model/tables/abilities/AbilityDamageOverTimeConfig.h"
#include "game/model/tables/abilities/CriticalConfig.h"
#include "game/model/tables/abilities/DamageMagazineConfig.h"
#include "game/model/tables/abilities/ElectricTrapsConfig.h"
#include "game/model/tables/abilities/ExplosiveFrenzyConfig.h"
#include "game/model/tables/abilities/ExplosiveHeadsConfig.h"
#include "game/model/tables/abilities/ForceWaveSlowdownConfig.h"
#include "game/model/tables/abilities/ForceWaveStunConfig.h"
#include "game/model/tables/abilities/FrenzyConfig.h"
#include "game/model/tables/abilities/MolotovConfig.h"
#include "game/model/tables/abilities/PoisonFrenzyConfig.h"
#include "game/model/tables/abilities/TurretConfig.h"
#include "game/model/tables/heroes/AscensionConfig.h"
#include "game/model/tables/items/ArmorConfig.h"
#include "game/model/tables/items/SkillBase1Config.h"
#include "game/model/tables/items/SkillBase2Config.h"
#include "game/model/tables/items/WeaponConfig.h"
#include "game/model/tables/missions/DailyOpsConfig.h"
#include "game/model/tables/missions/MissionsConfig.h"

namespace TablesTests {
namespace {

/// Distinct values for the columns that the row interfaces read, so that a member that reads another column shows.
const std::map<std::string, std::string> kCells = {
    {"itemLevel", "3"},      {"cardId", "card_x"},    {"cardCount", "4"},        {"softCost", "5"},
    {"power", "6"},          {"rechargeTime", "7.5"}, {"damage", "8.5"},         {"duration", "9.5"},
    {"armor", "10.5"},       {"dps", "11"},           {"shotDamage", "12.5"},    {"magazineSize", "13"},
    {"reloadTime", "14.5"},  {"cadence", "15.5"},     {"critical", "16.5"},      {"accuracy", "17.5"},
    {"skillLevel", "18"},    {"price", "19"},         {"skillPointPrice", "20"}, {"skillValue", "21.5"},
    {"skillValue1", "22.5"}, {"skillValue2", "23.5"},
};

/// A table of the class with one row: every column of the schema, the interface columns from `kCells`.
template <class Table>
Ref<Table> OneRow(std::string_view name) {
    // Names and cells grow in step, one of each per schema column, so a cell always stands under
    // its own name.
    std::vector<Tarnwick::Core::ConfigurationCell> names, cells;
    // A schema column is an array with the name first and the type second.
    for (const Engine::Json& column : Member(SchemaTable(name), "columns").items()) {
        const std::string& key = column[0].AsString();
        names.emplace_back(key);
        const auto known = kCells.find(key);
        // A listed column gets its own value, so damage becomes 8.5. Others get a filler that
        // suits their type: x for a string and 1 for the rest. Two columns that share the filler
        // could not be told apart, so a member newly read by a test needs an entry in the map.
        cells.emplace_back(known != kCells.end() ? known->second : column[1].AsString() == "string" ? "x" : "1");
    }
    return Filled<Table>({names, cells});
}

// A failed ASSERT leaves just this helper, not the test that called it, so the caller's later
// checks still run.
template <class Row>
void ExpectItem(const Ref<Row>& row) {
    // The cast is written with the template keyword because the type of the row depends on the
    // template parameter.
    const auto item = row.template As<IItemRow>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemLevel(), 3);
    EXPECT_EQ(item->cardId(), "card_x");
    EXPECT_EQ(item->cardCount(), 4);
    EXPECT_EQ(item->softCost(), 5);
    EXPECT_EQ(item->power(), 6);
}

// Kind is the most specific ability interface expected of the row. The item and plain ability
// parts are checked for every table, and then the branch for Kind checks its own value and that
// the other kind is absent.
template <class Table, class Kind>
void ExpectAbility(std::string_view name) {
    // Adds the table's name to any failure below, since all the tables fail on the same lines.
    SCOPED_TRACE(std::string(name));
    const auto table = OneRow<Table>(name);
    ASSERT_EQ(table->rows.size(), 1u);
    const auto& row = table->rows.front();
    ExpectItem(row);
    ASSERT_TRUE(row.template As<IAbilityRow>());
    // The fractions used all end in .5, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(row.template As<IAbilityRow>()->rechargeTime(), 7.5f);
    // Decided at compile time, so one instance of the helper holds the checks of one kind.
    if constexpr (std::is_same_v<Kind, IDamageAbilityRow>) {
        ASSERT_TRUE(row.template As<IDamageAbilityRow>());
        EXPECT_EQ(row.template As<IDamageAbilityRow>()->damage(), 8.5f);
        EXPECT_FALSE(row.template Is<IDurationAbilityRow>());
    } else if constexpr (std::is_same_v<Kind, IDurationAbilityRow>) {
        ASSERT_TRUE(row.template As<IDurationAbilityRow>());
        EXPECT_EQ(row.template As<IDurationAbilityRow>()->duration(), 9.5f);
        EXPECT_FALSE(row.template Is<IDamageAbilityRow>());
    } else {
        // A plain ability must offer neither of the two narrower interfaces.
        EXPECT_FALSE(row.template Is<IDamageAbilityRow>() || row.template Is<IDurationAbilityRow>());
    }
}

// A new ability table needs a line here with the kind its row implements. The kind follows the
// interface and not the columns: a turret row has a duration and an electric trap row has damage,
// yet neither offers the interface for it.
TEST(RowInterfaces, EveryAbilityTableReadsThroughItsInterfaces) {
    ExpectAbility<AbilityBaseConfig, IAbilityRow>("AbilityBaseConfig");
    ExpectAbility<AbilityDamageConfig, IDamageAbilityRow>("AbilityDamageConfig");
    ExpectAbility<AbilityDamageOverTimeConfig, IDamageAbilityRow>("AbilityDamageOverTimeConfig");
    ExpectAbility<CriticalConfig, IDurationAbilityRow>("CriticalConfig");
    ExpectAbility<DamageMagazineConfig, IDamageAbilityRow>("DamageMagazineConfig");
    ExpectAbility<ElectricTrapsConfig, IDurationAbilityRow>("ElectricTrapsConfig");
    ExpectAbility<ExplosiveFrenzyConfig, IDurationAbilityRow>("ExplosiveFrenzyConfig");
    ExpectAbility<ExplosiveHeadsConfig, IDurationAbilityRow>("ExplosiveHeadsConfig");
    ExpectAbility<ForceWaveSlowdownConfig, IAbilityRow>("ForceWaveSlowdownConfig");
    ExpectAbility<ForceWaveStunConfig, IAbilityRow>("ForceWaveStunConfig");
    ExpectAbility<FrenzyConfig, IDurationAbilityRow>("FrenzyConfig");
    ExpectAbility<MolotovConfig, IDamageAbilityRow>("MolotovConfig");
    ExpectAbility<PoisonFrenzyConfig, IDurationAbilityRow>("PoisonFrenzyConfig");
    ExpectAbility<TurretConfig, IDamageAbilityRow>("TurretConfig");
    // The columns beyond an interface are reached through the row's own accessors.
    EXPECT_EQ(OneRow<TurretConfig>("TurretConfig")->rows.front()->duration(), 9.5f);
    // The reverse of the turret: the row counts as a duration ability, and its damage is still
    // filled and readable.
    EXPECT_EQ(OneRow<ElectricTrapsConfig>("ElectricTrapsConfig")->rows.front()->damage(), 8.5f);
}

TEST(RowInterfaces, WeaponsArmorsAndAscension) {
    // The table is a temporary, so the row's reference is copied out; binding to the element
    // itself would leave it pointing into a table that may be gone.
    const auto weapon = OneRow<WeaponConfig>("WeaponConfig")->rows.front();
    ExpectItem(weapon);
    // The members are read through the interface and not through the row, so a member wired to the
    // wrong column gives another number, such as 14.5 for 15.5.
    const auto asWeapon = weapon.As<IWeaponRow>();
    ASSERT_TRUE(asWeapon);
    EXPECT_EQ(asWeapon->dps(), 11);
    EXPECT_EQ(asWeapon->shotDamage(), 12.5f);
    EXPECT_EQ(asWeapon->magazineSize(), 13);
    EXPECT_EQ(asWeapon->reloadTime(), 14.5f);
    EXPECT_EQ(asWeapon->cadence(), 15.5f);
    EXPECT_EQ(asWeapon->critical(), 16.5f);
    EXPECT_EQ(asWeapon->accuracy(), 17.5f);

    const auto armor = OneRow<ArmorConfig>("ArmorConfig")->rows.front();
    ExpectItem(armor);
    ASSERT_TRUE(armor.As<IArmorRow>());
    EXPECT_EQ(armor.As<IArmorRow>()->armor(), 10.5f);
    // Armor and weapons share the item part, so just the narrower interface tells them apart.
    EXPECT_FALSE(armor.Is<IWeaponRow>());

    const auto ascension = OneRow<AscensionConfig>("AscensionConfig")->rows.front();
    ExpectItem(ascension);
    // An ascension row is an item and nothing more; code that sorts items by kind must get a no
    // from all three.
    EXPECT_FALSE(ascension.Is<IArmorRow>() || ascension.Is<IWeaponRow>() || ascension.Is<IAbilityRow>());
}

TEST(RowInterfaces, PassiveSkills) {
    const auto one = OneRow<SkillBase1Config>("SkillBase1Config")->rows.front();
    const auto two = OneRow<SkillBase2Config>("SkillBase2Config")->rows.front();
    // Both skill classes are brought to their common interface, so one loop checks the members
    // they share.
    for (const Ref<IPassiveSkillRow>& skill : {one.As<IPassiveSkillRow>(), two.As<IPassiveSkillRow>()}) {
        // Guards the reads below, since a failed cast gives an empty reference.
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill->skillLevel(), 18);
        EXPECT_EQ(skill->price(), 19);
        EXPECT_EQ(skill->skillPointPrice(), 20);
        EXPECT_EQ(skill->power(), 6);
    }
    // The two kinds differ in their values: the first has one, the second has two under names of
    // their own.
    ASSERT_TRUE(one.As<IPassiveSkill1Row>());
    EXPECT_EQ(one.As<IPassiveSkill1Row>()->skillValue(), 21.5f);
    ASSERT_TRUE(two.As<IPassiveSkill2Row>());
    EXPECT_EQ(two.As<IPassiveSkill2Row>()->skillValue1(), 22.5f);
    EXPECT_EQ(two.As<IPassiveSkill2Row>()->skillValue2(), 23.5f);
    // Neither kind passes for the other, so a caller can choose between one value and two by
    // asking for the interface.
    EXPECT_FALSE(one.Is<IPassiveSkill2Row>() || two.Is<IPassiveSkill1Row>());
}

using MissionRows = TablesTest;

TEST_F(MissionRows, CampaignAndDailyOperationsShareTheMissionInterface) {
    const auto campaign = Load<MissionsConfig>("MissionsConfig");
    const auto daily = Load<DailyOpsConfig>("DailyOpsConfig");
    ASSERT_TRUE(campaign && daily);
    const auto mission = campaign->rows.front();
    // The shipped values may change with the sheets, so they are compared with the row's own
    // accessors and not with fixed numbers.
    const auto hard = mission.As<IMissionConfigRowWithHardEnemies>();
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->enemy2TypeHard(), mission->enemy2TypeHard());
    EXPECT_EQ(hard->enemy3ProbabilityHard(), mission->enemy3ProbabilityHard());
    // The conversion needs no cast because the interface with hard enemies extends the plain one;
    // if that link were cut, this would no longer compile.
    const Ref<IMissionConfigRow> plain = hard;
    EXPECT_EQ(plain->sceneName(), mission->sceneName());
    EXPECT_EQ(plain->damage(), mission->damage());
    EXPECT_EQ(plain->timeLimit(), mission->timeLimit());

    const auto op = daily->rows.front();
    ASSERT_TRUE(op.As<IMissionConfigRow>());
    EXPECT_EQ(op.As<IMissionConfigRow>()->rewardSet(), op->rewardSet());
    // Daily operations offer the plain mission part alone, so code that wants hard enemies must
    // ask for that interface before it reads them.
    EXPECT_FALSE(op.Is<IMissionConfigRowWithHardEnemies>());
}

}  // namespace
}  // namespace TablesTests
