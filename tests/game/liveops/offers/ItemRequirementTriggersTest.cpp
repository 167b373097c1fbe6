/*
 * Tests the triggers that fire when a hero lacks upgrade capsules or ascension catalysts. The
 * first fixture equips one hero with items whose next levels cost known cards, then changes the
 * cards owned and asks the static helpers what is still needed. The last test goes through the
 * events instead: it writes sheets and definitions, loads a roster, and checks which triggers
 * answer an item upgrade and which a search for catalysts. These triggers fire directly, without a
 * tournament.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "../../model/items/HeroItemsFixture.h"
#include "../../model/items/ItemsFixture.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "game/liveops/offers/triggers/CatalystCardRequirementTrigger.h"
#include "game/liveops/offers/triggers/ItemCapsuleRequirementTrigger.h"

namespace ItemsTests {
namespace {

/// Tess with a weapon whose next level takes iron gun parts, an armor whose next takes gold capsules, an ability
/// whose next takes silver capsules, and an ascension that takes her element's first-tier catalysts.
class ItemRequirementTriggersTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // The cards read their definitions, the catalysts' tiers and elements, from the game's content.
        m_Roots = Engine::ResourceIndex::roots();
        // The roots are global to the process, so the earlier ones are kept for TearDown to put
        // back.
        Engine::ResourceIndex::SetRoots({TablesTests::ProjectRoot() / "content"});
        auto sheet = CardSheet();
        for (const char* id : {"SilverCapsuleElectric", "GoldCapsuleElectric"})
            sheet.push_back({id, "Item", "false", "false", "", "false", "false"});
        // The extended card sheet goes in before the cards are constructed and loaded, so that
        // both capsules exist when the items below refer to them.
        configs->UpdateConfiguration("CardConfig", sheet);
        cards->Construct(configs, New<CardsFactory>());
        cards->Load(New<CardsDataRaw>());
        configs->UpdateConfiguration(
            "AscensionConstants",
            {{"id", "floatValue"}, {}, {"heroTierRequirement", "2"}, {"heroCardsForCatalyst", "10"}});
        // Called after the table is replaced, so that the manager picks up the requirement of hero
        // tier 2 that the catalyst test relies on.
        ascensionManager->ReadConstants();
        Weapon(Constants("1"));
        // Level 1 costs nothing and level 2 takes two gold capsules, so the armor is held back
        // exactly while fewer than two are owned.
        hero->armor = New<ArmorItem>(
            *hero, cards, "TestArmorConfig", New<ArmorDefinition>(), nullptr,
            TablesTests::Filled<ArmorConfig>({{"itemLevel", "cardId", "cardCount", "softCost", "power", "armor"},
                                              {"1", "-", "0", "0", "50", "1"},
                                              {"2", "GoldCapsuleElectric", "2", "100", "100", "2"}}));
        // The same shape as the armor but with silver capsules, which gives the hero two different
        // grades to compare.
        hero->ability = New<BaseAbilityItem>(
            *hero, AbilityItemSetup{cards, "TestAbilityConfig", New<AbilityDefinition>(), nullptr,
                                    TablesTests::Filled<AbilityBaseConfig>(
                                        {{"itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime"},
                                         {"1", "-", "0", "0", "40", "10"},
                                         {"2", "SilverCapsuleElectric", "2", "100", "80", "9"}})});
        // Run once all items are in place, and before a test asks for the grades they need.
        for (const auto& item : {hero->armor.As<IItem>(), hero->ability.As<IItem>()}) item->CacheGrades();
    }
    void TearDown() override {
        ItemsTest::TearDown();
        // Forgets definitions loaded from this fixture's content, so that later tests with other
        // roots do not get them; the roots are restored right after.
        Engine::DefinitionAssets::Forget();
        Engine::ResourceIndex::SetRoots(m_Roots);
    }
    // Minimum level 0 and no further settings, as the parsing tests are concerned with the
    // parameter text alone.
    static OfferTriggerInfo Info(const char* id, const std::string& param) { return {id, param, std::nullopt, 0}; }

private:
    std::vector<std::filesystem::path> m_Roots;
};

TEST_F(ItemRequirementTriggersTest, TheCapsuleNeededIsTheHighestGradeOfTheItemsThatCannotBeUpgraded) {
    using Trigger = ItemCapsuleRequirementTrigger;
    EXPECT_EQ(Trigger::HighestCapsuleNeeded(*hero), Grade::Gold) << "gold over silver; gun parts are no capsules";
    // Two is precisely the armor's cost. The armor then drops out of the comparison and the
    // ability's silver becomes the highest need left.
    Own("GoldCapsuleElectric", 2);
    EXPECT_EQ(Trigger::HighestCapsuleNeeded(*hero), Grade::Silver) << "the armor can be upgraded now";
    Own("SilverCapsuleElectric", 2);
    // Nothing held back by capsules gives an empty optional, which is distinct from Grade::None.
    EXPECT_EQ(Trigger::HighestCapsuleNeeded(*hero), std::nullopt);

    EXPECT_EQ(Trigger::TriggerData::Parse(Info(Trigger::kId, R"({"grade":4})")).grade, Grade::Gold);
    // An absent grade parses to None, whereas a bare number in place of the object throws.
    EXPECT_EQ(Trigger::TriggerData::Parse(Info(Trigger::kId, "{}")).grade, Grade::None);
    EXPECT_THROW(Trigger::TriggerData::Parse(Info(Trigger::kId, "4")), std::exception);
}

TEST_F(ItemRequirementTriggersTest, TheCatalystLackingIsTheAscensionsCardWhileOnlyCardsAreShort) {
    using Trigger = CatalystCardRequirementTrigger;
    // One below the required tier of 2, so the ascension asks for nothing yet and no catalyst
    // counts as lacking, although none are owned.
    hero->heroTier = 1;
    EXPECT_FALSE(Trigger::CatalystLacking(*hero)) << "below the tier ascension starts at";
    hero->heroTier = 2;
    const auto catalyst = Trigger::CatalystLacking(*hero);
    ASSERT_TRUE(catalyst);
    // The result is the catalyst's own card, whose tier and element come from its definition in
    // the content folder.
    EXPECT_EQ(catalyst->tier(), 1);
    EXPECT_EQ(catalyst->element(), ElementType::Toxic);
    Own("CatalystTier1Toxic", 5);
    EXPECT_FALSE(Trigger::CatalystLacking(*hero)) << "the catalysts are there";

    const auto data = Trigger::TriggerData::Parse(Info(Trigger::kId, R"({"tier":1,"element":"Toxic"})"));
    EXPECT_EQ(data.tier, 1);
    EXPECT_EQ(data.element, ElementType::Toxic);
    // An unknown element becomes None without an error, and a missing tier is accepted too.
    EXPECT_EQ(Trigger::TriggerData::Parse(Info(Trigger::kId, R"({"element":"Plasma"})")).element, ElementType::None);
}

}  // namespace
}  // namespace ItemsTests

namespace HeroesTests {
namespace {

TEST_F(HeroItemsFactoryTest, AnItemUpgradeAndALookForCatalystsFireTheKindsOfTheRosterHerosNeeds) {
    // CatalystTier1 is the elemental entry that the ascension sheet names; the Electric card is
    // the concrete one it leads to for Nolan.
    WriteSheet("CardConfig",
               "cardId,cardType,isHeroCard,isInRaids,isInStore,IsElementalCard,hasRandomElement\n"
               "GoldCapsuleElectric,Item,false,false,,false,false\nCatalystTier1,Catalyst,false,false,,true,false\n"
               "CatalystTier1Electric,Catalyst,false,false,,false,false\n");
    // Level 2 takes two gold capsules and the player is given none, so gold is the grade that
    // Nolan's items lack.
    WriteSheet("R",
               "itemLevel,cardId,cardCount,softCost,power,armor\n1,-,0,0,30,5\n2,GoldCapsuleElectric,2,100,60,10\n");
    WriteSheet("AscensionConfig",
               "itemLevel,cardCount,cardId,softCost,ascensionPowerCoef,power\n1,0,-,0,1,0\n"
               "2,5,CatalystTier1,100,1.5,10\n");
    // The tier and element that the catalyst triggers compare are written here, and must be on
    // disk before the roster is loaded.
    Write("definitions/cards/CatalystTier1Electric.xml",
          R"(<CatalystCardDefinition cardNameId="ID_C" tier="1" element="Electric"/>)");
    Write("definitions/cards/CapsuleElectric.xml", R"(<CardDefinition cardNameId="ID_Capsule"/>)");
    // Loaded after all sheets and definitions, since the heroes and their items are built from
    // them.
    LoadRoster(R"({"Nolan":{"tier":3}})");
    const auto nolan = HeroOf("Nolan");
    ASSERT_TRUE(nolan);
    const auto gold = New<ItemCapsuleRequirementTrigger>(
        aggregator.get(), nullptr, OfferTriggerInfo{"ItemCapsuleRequirement", R"({"grade":4})", {}, 0});
    const auto silver = New<ItemCapsuleRequirementTrigger>(
        aggregator.get(), nullptr, OfferTriggerInfo{"ItemCapsuleRequirement", R"({"grade":3})", {}, 0});
    const auto electric = New<CatalystCardRequirementTrigger>(
        aggregator.get(), nullptr,
        OfferTriggerInfo{"CatalystRequirement", R"({"tier":1,"element":"Electric"})", {}, 0});
    const auto toxic = New<CatalystCardRequirementTrigger>(
        aggregator.get(), nullptr, OfferTriggerInfo{"CatalystRequirement", R"({"tier":1,"element":"Toxic"})", {}, 0});
    // Published first and alone, so that the gold trigger's silence shows a search for catalysts
    // does not stir the capsule triggers.
    aggregator->Publish(New<FindCatalystEvent>(nolan));
    EXPECT_TRUE(electric->didTrigger());
    EXPECT_EQ(electric->showAfterGuiWindow(), "Kelvo::FindCatalystCardDialog");
    EXPECT_FALSE(toxic->didTrigger()) << "another element";
    EXPECT_FALSE(gold->didTrigger()) << "no item went up";
    // The event brings the hero, and the trigger works out the need from his items. Gold is the
    // highest grade lacking, so the trigger for grade 4 fires and the one for grade 3 does not:
    // the grade must match, not merely be covered.
    aggregator->Publish(New<HeroUpgradeItemEvent>(nolan, 1, 0));
    EXPECT_TRUE(gold->didTrigger());
    EXPECT_EQ(gold->showAfterGuiWindow(), "Kelvo::ItemDetailDialog");
    EXPECT_FALSE(silver->didTrigger()) << "the highest grade needed is gold";
}

}  // namespace
}  // namespace HeroesTests
