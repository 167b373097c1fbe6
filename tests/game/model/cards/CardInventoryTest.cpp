/*
 * Checks how the card inventory counts cards, announces changes and builds cards from the card
 * table. The tests feed player data through Receive(), then change or look up cards in the
 * inventory's data. The last test needs no inventory and splits item ids into a grade word and a
 * name.
 */
#include "EconomyFixture.h"
#include "game/model/cards/Card.h"

namespace EconomyTests {

class CardInventoryTest : public EconomyTest {
protected:
    CardsData& cards() { return *inventory->data(); }
};

TEST_F(CardInventoryTest, AddsAndSpendsCountsWithTheirEvents) {
    // The starting cards arrive before the handlers are added, so loading them is not counted
    // among the changes.
    Receive(R"({"cards":{"cards":{"card_Nolan":3}}})");
    int inventoryChanges = 0;
    std::vector<std::pair<std::string, int32_t>> changes;
    cards().InventoryChanged.Add(this, [&] { ++inventoryChanges; });
    cards().CardsChanged.Add(this,
                             [&](const Ref<Card>& card, int32_t change) { changes.push_back({card->id(), change}); });
    cards().AddCard("card_Nolan", 3);
    // The count is 3 + 3 - 8 = -2: spending does not stop at zero.
    cards().SpendCard("card_Nolan", 8);
    EXPECT_EQ(cards().GetCardAmount("card_Nolan"), -2);
    EXPECT_EQ(cards().GetCard("card_Nolan")->count(), -2);
    Errors errors;
    cards().SpendCard("IronCapsuleElectric", 1);  // never owned: logged, count untouched, still announced
    cards().AddCard("CatalystTemplate", 5);       // a template is no card
    // Spending the card that was never owned raises CardsChanged but not InventoryChanged, which
    // makes three entries against two.
    EXPECT_EQ(inventoryChanges, 2);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int32_t>>{
                           {"card_Nolan", 3}, {"card_Nolan", -8}, {"IronCapsuleElectric", -1}}));
    EXPECT_EQ(errors.lines.size(), 2u);
    // Even a need of 0 fails for a card without an entry.
    EXPECT_FALSE(cards().HasEnoughCards("IronCapsuleElectric", 0));
    EXPECT_EQ(cards().GetCardAmount("CatalystTemplate"), 0);
}

TEST_F(CardInventoryTest, BuildsCardsByTypeAndGroupsCatalystsByTier) {
    Receive(R"({"cards":{}})");
    // The player data names no cards, yet they can be looked up, because cards are built from the
    // table.
    EXPECT_TRUE(cards().GetCard("card_Nolan").As<HeroCard>());
    EXPECT_TRUE(cards().IsHeroCard("card_Nolan") == false);  // the type text must contain "hero" in lower case
    auto gold = cards().GetCard("GoldCapsuleElectric").As<ItemCard>();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->grade(), Grade::Gold);
    EXPECT_TRUE(gold->cardDefinition());
    EXPECT_EQ(gold->sortingString(), "4GoldCapsuleElectric");
    EXPECT_FALSE(cards().GetCard("CatalystTemplate"));
    // The table lists the kinetic tiers as 3, 1, 2 and writes one type in lower case. The group
    // still holds all three, sorted by tier.
    const auto& kinetic = cards().catalystGroups()[0];
    ASSERT_EQ(kinetic.size(), 3u);
    EXPECT_EQ(kinetic[0]->tier(), 1);
    EXPECT_EQ(kinetic[2]->tier(), 3);
    EXPECT_EQ(cards().catalystGroups()[1].size(), 1u);
    EXPECT_EQ(cards().GetCatalystForFusion(*kinetic[2])->id(), "CatalystTier2Kinetic");
    // A catalyst is made from the tier below of the same element, so tier 1 has no source and
    // gives null.
    EXPECT_FALSE(cards().GetCatalystForFusion(*kinetic[0]));
    EXPECT_EQ(kinetic[1]->sortNumber(), 12);
}

TEST(ItemCardIds, SplitIntoGradeWordAndName) {
    struct Case {
        std::string id, gradeWord, name;
    };
    // The name starts at the second capital letter. Without a capital the whole id is the name and
    // the grade word is Iron; with a single one the whole id becomes the grade word and the name
    // is empty.
    for (const Case& c : std::vector<Case>{{"GoldCapsuleElectric", "Gold", "CapsuleElectric"},
                                           {"capsule", "Iron", "capsule"},
                                           {"Goldcapsule", "Goldcapsule", ""}}) {
        std::string gradeWord, name;
        ItemCard::SplitId(c.id, gradeWord, name);
        EXPECT_EQ(gradeWord, c.gradeWord) << c.id;
        EXPECT_EQ(name, c.name) << c.id;
    }
}

}  // namespace EconomyTests
