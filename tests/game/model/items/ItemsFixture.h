/*
 * Sets up items, power and ascension around a stub hero, without a roster or a server. Apart from
 * the card sheet, tables are built in memory and passed straight to the items. SetUp makes the
 * card inventory, the ascension manager and the hero in that order, and finally the hero's
 * ascension, which needs all three. Tests then call Weapon or EquipHero and change the hero's
 * fields, which the items and HeroPower read back through IItemHero. TearDown breaks the reference
 * cycle between the hero and its items.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../tables/TablesFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/cards/CardsFactory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/abilities/AbilityItems.h"
#include "game/model/items/armor/ArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/items/weapons/WeaponDefinition.h"
#include "game/model/items/weapons/WeaponItem.h"
#include "game/model/power/HeroPower.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroTierConfig.h"

namespace ItemsTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;
using Row = std::vector<Tarnwick::Core::ConfigurationCell>;
using Statistics = std::vector<Ref<ItemStatistic>>;

/// A hero as its items read it, every value set by the test. Reported powers are kept in `reports`.
class TestHero : public Engine::Object, public IItemHero {
public:
    // HeroPower receives the hero while it is still being constructed. Members are initialised in
    // the order they are declared, and m_Power is declared last, so the other fields already have
    // their values by then.
    TestHero() : m_Power(New<HeroPower>(*this)) {}

    const std::string& heroId() const override { return id; }
    ElementType damageType() const override { return element; }
    int32_t tier() const override { return heroTier; }
    int32_t startTier() const override { return 1; }
    int32_t maxTier() const override { return heroMaxTier; }
    int32_t armorUnlockTier() const override { return armorTier; }
    int32_t abilityUnlockTier() const override { return abilityTier; }
    int32_t level() const override { return heroLevel; }
    int32_t maxLevel() const override { return heroMaxLevel; }
    // Zero-based index of the row bought for a slot. A slot without an entry gives 0, the first
    // row, so a new hero needs no setup; find is used so that asking adds no entry.
    int32_t SlotBoughtIndex(const std::string& slotId) const override {
        const auto slot = slots.find(slotId);
        return slot != slots.end() ? slot->second : 0;
    }
    int32_t currentCards() const override { return ownCards; }
    const Ref<HeroTierConfig>& tierConfig() const override { return tiers; }
    const Ref<HeroLevelConfig>& levelConfig() const override { return levels; }
    int32_t storedPower() const override { return stored; }
    // Keeps the new power as the stored one as well as logging it. Without that, HeroPower would
    // see a change at every reading and report again.
    void ReportPower(int32_t power, int32_t oldPower) override {
        stored = power;
        reports.emplace_back(power, oldPower);
    }
    // The skill is always present; skillLocked alone decides whether it counts.
    bool hasPassiveSkill() const override { return true; }
    bool isPassiveSkillLocked() const override { return skillLocked; }
    float passiveSkillPower() const override { return skillPower; }
    float passiveSkillBasePower() const override { return skillBasePower; }
    float passiveSkillMaxPower() const override { return skillMaxPower; }
    float passiveSkillDps() const override { return 0; }
    // Ignores the level and scales the base power by the coefficient alone: a base of 20 at
    // coefficient 3 gives 60.
    int32_t PassiveSkillPowerFor(int32_t, float coefficient) const override {
        return Engine::CheckedCast<int32_t>(skillBasePower * coefficient);
    }
    Ref<IWeaponItem> weaponItem() const override { return weapon; }
    Ref<IArmorItem> armorItem() const override { return armor; }
    Ref<IAbilityItem> abilityItem() const override { return ability; }
    Ref<AscensionItem> ascension() const override { return ascensionItem; }
    HeroPower& power() const override { return *m_Power; }
    /// The items keep their hero; letting go of them ends the cycle.
    void DropItems() {
        weapon = {};
        armor = {};
        ability = {};
        ascensionItem = {};
    }

    // Also the id of the hero card in CardSheet, so the two must stay the same.
    std::string id = "Tess";
    // Matches the CatalystTier1Toxic card and is the element an enemy must share for the power
    // bonus.
    ElementType element = ElementType::Toxic;
    int32_t heroTier = 1;
    // Must agree with the five rows of the tier table built in SetUp, just as heroMaxLevel must
    // agree with the three level rows.
    int32_t heroMaxTier = 5;
    // Armor is locked while heroTier is below this, and abilityTier works the same way for the
    // ability. Tests set them to 3 to lock the items of a hero at tier 1 or 2.
    int32_t armorTier = 1;
    int32_t abilityTier = 1;
    int32_t heroLevel = 1;
    int32_t heroMaxLevel = 3;
    // Bought row indices by slot id: 0 is the weapon, 1 the armor, 2 the ability and 4 the
    // ascension.
    std::map<std::string, int32_t> slots;
    int32_t ownCards = 0;
    Ref<HeroTierConfig> tiers;
    Ref<HeroLevelConfig> levels;
    // -1 means that nothing has been reported yet. It differs from any real total, so the first
    // reading makes a report.
    int32_t stored = -1;
    // Pairs of new power and old power, in the order they were reported.
    std::vector<std::pair<int32_t, int32_t>> reports;
    bool skillLocked = true;
    float skillPower = 0;
    // The power at the hero's current state, the base and the ceiling are set separately and not
    // derived from one another, so a test must keep them consistent itself.
    float skillBasePower = 1;
    float skillMaxPower = 0;
    Ref<IWeaponItem> weapon;
    Ref<IArmorItem> armor;
    Ref<IAbilityItem> ability;
    Ref<AscensionItem> ascensionItem;

private:
    // Owned by the hero, while HeroPower refers back to it, so it must not be used once the hero
    // is gone.
    Ref<HeroPower> m_Power;
};

/// Items over small tables of the test's own, a card inventory over a card table of the test's own, and a hero
/// whose tiers double the power: tier coefficients 1, 2, 3, 4, 5 and level powers 100, 200, 300.
class ItemsTest : public TablesTests::TablesTest {
protected:
    void SetUp() override {
        // The base fixture is prepared before anything here is created.
        TablesTest::SetUp();
        holder = Engine::GameObject::Create("Configs");
        configs = holder->AddComponent<Tarnwick::Core::ConfigurationsModule>();
        // Starts from empty configuration data and adds the card sheet. This has to come before
        // the inventory's data is constructed over the configurations.
        configs->UseConfigurationsData(New<Tarnwick::Core::ConfigurationsData>());
        configs->UpdateConfiguration("CardConfig", CardSheet());
        inventory = holder->AddComponent<CardInventory>();
        cards = inventory->data();
        cards->Construct(configs, New<CardsFactory>());
        // Loads an empty record, so each test starts without cards and adds them through Own.
        cards->Load(New<CardsDataRaw>());
        ascensionManager = holder->AddComponent<AscensionManager>();
        // No server is passed: the tests read ascension values and send nothing.
        ascensionManager->Construct({}, inventory, configs, {});
        ascensionManager->ReadConstants();
        hero = New<TestHero>();
        // Tier n has coefficient n, which lets a tier's share be read straight from an expected
        // power. The ceiling takes the last row's 5.
        hero->tiers = TablesTests::Filled<HeroTierConfig>(
            {{"tier", "tierCards", "unlockTierCards", "softCurrencyCost", "tierPowerCoef"},
             {"1", "10", "10", "100", "1"},
             {"2", "10", "10", "100", "2"},
             {"3", "10", "10", "100", "3"},
             {"4", "10", "10", "100", "4"},
             {"5", "10", "10", "100", "5"}});
        hero->levels = TablesTests::Filled<HeroLevelConfig>({{"heroLevel", "levelXP", "power", "health"},
                                                             {"1", "10", "100", "1000"},
                                                             {"2", "10", "200", "2000"},
                                                             {"3", "10", "300", "3000"}});
        // Comes last because the item is built from the manager, the cards and the hero made
        // above.
        Ascension();
    }
    void Own(const std::string& cardId, int32_t count) { cards->AddCard(cardId, count); }

    void TearDown() override {
        // The items hold on to the hero and the hero to the items, so with reference counting
        // neither would be freed without this step. It needs a hero, so a test must not clear that
        // field.
        hero->DropItems();
        TablesTest::TearDown();
    }

    static Tarnwick::Core::SheetData CardSheet() {
        // Column names come first, then a row left empty, and the cards start at the third row.
        // The five Gun cards are what the item tables name to mark a grade from Iron to Platinum.
        // CatalystTier1 is flagged as elemental and has a Toxic counterpart for the stub hero.
        return {{"cardId", "cardType", "isHeroCard", "isInRaids", "isInStore", "IsElementalCard", "hasRandomElement"},
                {},
                {"IronGun", "Item", "false", "false", "", "false", "false"},
                {"BronzeGun", "Item", "false", "false", "", "false", "false"},
                {"SilverGun", "Item", "false", "false", "", "false", "false"},
                {"GoldGun", "Item", "false", "false", "", "false", "false"},
                {"PlatinumGun", "Item", "false", "false", "", "false", "false"},
                {"CatalystTier1", "Catalyst", "false", "false", "", "true", "false"},
                {"CatalystTier1Toxic", "Catalyst", "false", "false", "", "false", "false"},
                {"Tess", "Hero", "true", "false", "", "false", "false"}};
    }

    /// The hero's ascension over a table of coefficients 1, 1.5, 2, 3 for levels 0 to 3, catalysts 5 more a level.
    Ref<AscensionItem> Ascension() {
        // Row n holds ascension level n - 1, so slot 4 set to 1 reads the second row, coefficient
        // 1.5. The power ceiling uses the row before the last, 2, while a chosen level 3 reaches
        // the last row's 3.
        auto table = TablesTests::Filled<AscensionConfig>(
            {{"itemLevel", "cardCount", "cardId", "softCost", "ascensionPowerCoef", "power"},
             {"1", "0", "-", "0", "1", "0"},
             {"2", "5", "CatalystTier1", "500", "1.5", "10"},
             {"3", "10", "CatalystTier1", "1000", "2", "20"},
             {"4", "15", "CatalystTier1", "1500", "3", "30"}});
        hero->ascensionItem = New<AscensionItem>(ascensionManager, cards, table, *hero, "AscensionConfig");
        return hero->ascensionItem;
    }

    /// Shot-damage constants: the mode, then the ability, armor, skill and level multipliers.
    static Ref<PlayerConstants> Constants(std::string mode, std::string ability = "1", std::string armor = "1",
                                          std::string skill = "1", std::string level = "1") {
        // With the default multipliers of 1 each part counts unscaled.
        return TablesTests::Filled<PlayerConstants>({{"id", "value"},
                                                     {"shotDamageCalculation", std::move(mode)},
                                                     {"abilityDamageMultiplier", std::move(ability)},
                                                     {"armorDamageMultiplier", std::move(armor)},
                                                     {"skillDamageMultiplier", std::move(skill)},
                                                     {"levelDamageMultiplier", std::move(level)}});
    }

    /// Three weapon levels: power 100, 200, 300, damage per second 50, 100, 150, shots of 10, 20, 30.
    Ref<WeaponItem> Weapon(const Ref<PlayerConstants>& constants) {
        // Damage per second is half the power on each row, the ratio armor uses to express its
        // power as damage. Power and shot damage both grow in steps of the first row, so level n
        // is worth n times level 1.
        const auto table = TablesTests::Filled<WeaponConfig>(
            {{"itemLevel", "cardId", "cardCount", "softCost", "power", "dps", "shotDamage", "magazineSize",
              "reloadTime", "cadence", "accuracy", "critical"},
             {"1", "-", "0", "0", "100", "50", "10", "30", "2", "0.3", "0.855", "0.1"},
             {"2", "IronGun", "2", "200", "200", "100", "20", "32", "1.8", "0.8", "0.845", "0.1"},
             {"3", "BronzeGun", "3", "300", "300", "150", "30", "34", "1.6", "0.1", "0.9", "0.2"}});
        auto weapon =
            New<AssaultRifle>(*hero, cards, "TestRifleConfig", New<WeaponDefinition>(), nullptr, table, *constants);
        // The grade cache is filled before the weapon is handed out, so a test can read its grade
        // straight away.
        weapon->CacheGrades();
        hero->weapon = weapon;
        return weapon;
    }

    /// The hero at tier 2 and ascension 1 (power coefficient 3) and level 2 (level power 200), with an armor
    /// of powers 50, 100 at its second level (300 with the coefficient), an ability of powers 40, 80 at its first
    /// (120) and an unlocked passive skill of power 60 over a base of 20.
    void EquipHero() {
        // Tier coefficient 2 times ascension coefficient 1.5 gives the 3 that multiplies weapon,
        // armor, ability and level. No weapon is made here, so a test also calls Weapon.
        hero->heroTier = 2;
        hero->slots["4"] = 1;
        hero->heroLevel = 2;
        // Index 1 is the armor's second row. The ability's slot is left alone and therefore reads
        // its first row, power 40.
        hero->slots["1"] = 1;
        // Unlike Weapon, this does not fill the grade cache of the armor or the ability; it only
        // provides what the power sums need.
        hero->armor = New<ArmorItem>(
            *hero, cards, "TestArmorConfig", New<ArmorDefinition>(), nullptr,
            TablesTests::Filled<ArmorConfig>({{"itemLevel", "cardId", "cardCount", "softCost", "power", "armor"},
                                              {"1", "-", "0", "0", "50", "1"},
                                              {"2", "-", "0", "0", "100", "2"}}));
        hero->ability = New<BaseAbilityItem>(
            *hero, AbilityItemSetup{cards, "TestAbilityConfig", New<AbilityDefinition>(), nullptr,
                                    TablesTests::Filled<AbilityBaseConfig>(
                                        {{"itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime"},
                                         {"1", "-", "0", "0", "40", "10"},
                                         {"2", "-", "0", "0", "80", "9"}})});
        hero->skillLocked = false;
        // The skill's power is added to the total as it stands, so it must already contain the
        // coefficient: 20 x 3 = 60.
        hero->skillPower = 60;
        hero->skillBasePower = 20;
    }

    // The scene object that carries the configurations, the inventory and the ascension manager as
    // components.
    Ref<Engine::GameObject> holder;
    Ref<Tarnwick::Core::ConfigurationsModule> configs;
    Ref<CardInventory> inventory;
    // The inventory's own data object, so cards added through Own are the ones the items count.
    Ref<CardsData> cards;
    Ref<AscensionManager> ascensionManager;
    Ref<TestHero> hero;
};

}  // namespace ItemsTests
