/*
 * Checks how deal slots are laid out in rows, which state a slot shows, which rewards it counts as
 * holding and how it is found again after a reload. Slot builds the raw record and Deal wraps it
 * with the fixture's reward parsing and a callback for the alliance level. The layout, state and
 * reward tests work on deals made this way, while the reload test feeds records to a DealsData and
 * looks at the deals it holds afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../model/cards/EconomyFixture.h"
#include "game/liveops/deals/DealsData.h"

namespace DealsTests {
using namespace EconomyTests;

/// Deal slots over the game's reward parsing, each of a given number of soft-currency rewards.
class DealsDataTest : public EconomyTest {
protected:
    // The defaults allow one purchase with none made, so a plain slot is on sale.
    Ref<DealItemRaw> Slot(int rewards, int32_t maxPurchases = 1, int32_t purchases = 0) {
        auto slot = New<DealItemRaw>();
        for (int i = 0; i < rewards; ++i) {
            auto reward = New<DatabaseReward>();
            // Even positions give Soft and odd ones Hard, so Slot(1) holds Soft alone; the reward
            // test relies on that when it expects Hard to be missing.
            reward->type = i % 2 ? RewardType::Hard : RewardType::Soft;
            reward->amount = 100;
            slot->rewards.push_back(reward);
        }
        slot->maxPurchases = maxPurchases;
        slot->purchases = purchases;
        return slot;
    }
    // The default callback reports level 0, which stands for a player outside any alliance. Every
    // deal made here gets the same list name and place, so tests using it cannot depend on where a
    // slot sits.
    Ref<DealItem> Deal(Ref<DealItemRaw> raw, std::function<int32_t()> alliance = [] { return 0; }) {
        DealItem::Services services;
        services.rewardParsing = parsing;
        services.allianceLevel = std::move(alliance);
        return New<DealItem>(std::move(raw), "daily", 0, services);
    }

    /// The rows as the slots' reward counts, "1+1" for a pair.
    std::vector<std::string> Rows(const std::vector<int>& rewards) {
        std::vector<Ref<DealItem>> deals;
        for (int count : rewards) deals.push_back(Deal(Slot(count)));
        std::vector<std::string> rows;
        for (const auto& row : DealsData::CreateGuiStore(deals)) {
            const auto count = [](const Ref<DealItem>& deal) { return std::to_string(deal->rewards().size()); };
            // A row's second deal is empty when a slot stands alone, so it must be tested before
            // it is counted.
            rows.push_back(row->second ? count(row->first) + "+" + count(row->second) : count(row->first));
        }
        return rows;
    }
};

TEST_F(DealsDataTest, SingleRewardSlotsPairUpInOrderAndASlotOfSeveralStandsAlone) {
    using Laid = std::vector<std::string>;
    // The first two singles pair up, the slot of two takes its own row, the next two singles pair
    // up and the last one is left without a partner.
    EXPECT_EQ(Rows({1, 1, 2, 1, 1, 1}), (Laid{"1+1", "2", "1+1", "1"}));
    EXPECT_EQ(Rows({1, 1, 1}), (Laid{"1+1", "1"}));
    EXPECT_EQ(Rows({2, 1}), (Laid{"2", "1"}));
    EXPECT_EQ(Rows({1, 2, 1}), (Laid{"1", "2", "1"})) << "never paired across a wide slot";
    EXPECT_TRUE(Rows({}).empty());
}

TEST_F(DealsDataTest, ASlotsStateFollowsItsLimitAndAnyOneMetRequirementUnlocksIt) {
    struct Case {
        int32_t maxPurchases, purchases, teamLevel, allianceLevel, playerAlliance;
        StoreItem::State state;
        int32_t remaining;
        bool bought;
    };
    // An unlimited slot reports 1 remaining however many were bought, and a locked slot still
    // reports its full 3. An alliance requirement of 0 is no requirement rather than one met at
    // level 0: with team level 20 and alliance 0 the slot stays locked.
    const std::vector<Case> cases = {
        {-1, 7, 0, 0, 0, StoreItem::State::Buy, 1, false},   // unlimited
        {0, 0, 0, 0, 0, StoreItem::State::Bought, 0, true},  // nothing to sell
        {3, 1, 0, 0, 0, StoreItem::State::Buy, 2, false},     {3, 3, 0, 0, 0, StoreItem::State::Bought, 0, true},
        {3, 0, 20, 0, 0, StoreItem::State::Locked, 3, false},  // a new player is below level 20
        {3, 0, 20, 2, 0, StoreItem::State::Locked, 3, false},  // outside any alliance
        {3, 0, 20, 2, 2, StoreItem::State::Buy, 3, false},     // the alliance's level is enough
    };
    for (const Case& c : cases) {
        auto raw = Slot(1, c.maxPurchases, c.purchases);
        raw->teamLevelRequirement = c.teamLevel;
        raw->allianceLevelRequirement = c.allianceLevel;
        const auto deal = Deal(raw, [level = c.playerAlliance] { return level; });
        SCOPED_TRACE(testing::Message() << c.maxPurchases << "/" << c.purchases << " " << c.teamLevel);
        EXPECT_EQ(deal->GetState(), c.state);
        EXPECT_EQ(deal->purchasesRemaining(), c.remaining);
        EXPECT_EQ(deal->bought(), c.bought);
    }
    // One of two purchases is used, so a single further purchase reaches the limit and must clear
    // the notification.
    const auto free = Deal(Slot(1, 2, 1));
    EXPECT_TRUE(free->hasRedNotification()) << "a free slot with purchases left";
    free->IncreasePurchases();
    EXPECT_FALSE(free->hasRedNotification());
    EXPECT_EQ(free->formattedPrice(), "?") << "no store information";
}

TEST_F(DealsDataTest, ASlotHoldsAWantedRewardOfItsKindWhateverHeroItNames) {
    auto raw = Slot(1);
    auto card = New<DatabaseReward>();
    card->type = RewardType::Card;
    card->amount = 5;
    card->param = "card_Nolan";
    raw->rewards.push_back(card);
    const auto deal = Deal(raw);
    const auto wanted = [&](RewardType type, const std::string& param) {
        auto record = New<DatabaseReward>();
        record->type = type;
        // The slot holds 100 Soft and 5 cards, so a match does not need equal amounts.
        record->amount = 1;
        record->param = param;
        return parsing->ConvertToGameReward(record);
    };
    EXPECT_TRUE(deal->ContainsReward(*wanted(RewardType::Card, ""))) << "any card is wanted";
    EXPECT_TRUE(deal->ContainsReward(*wanted(RewardType::Card, "card_Nolan")));
    EXPECT_TRUE(deal->ContainsReward(*wanted(RewardType::Soft, "")));
    EXPECT_FALSE(deal->ContainsReward(*wanted(RewardType::Hard, "")));
}

TEST_F(DealsDataTest, AStartedSlotIsFoundAgainAfterAReloadUntilItsPlaceSellsAnotherProduct) {
    auto data = New<DealsData>();
    DealItem::Services services;
    services.rewardParsing = parsing;
    services.allianceLevel = [] { return 0; };
    // The services go in before the first load because the deals need them when they are made.
    data->SetServices(services, nullptr);
    const auto load = [&](int32_t purchases, const std::string& product) {
        auto raw = New<DealsDataRaw>();
        // A filler slot takes place 0, so the one searched for sits at place 1 and an ignored
        // index would be noticed.
        raw->daily = {Slot(1), Slot(1, 3, purchases)};
        raw->daily[1]->inAppPrice = product;
        data->Load(raw);
    };
    load(0, "kelvo.deal1");
    // Holding this reference keeps the old deal alive across the reload, so comparing it with the
    // new one cannot be fooled by a reused address.
    const auto started = data->dailyDeals()[1];
    load(1, "kelvo.deal1");
    const auto found = data->FindSlot("daily", 1, "kelvo.deal1");
    ASSERT_TRUE(found);
    EXPECT_NE(found, started) << "the reloaded slot, whose count the reload brought";
    EXPECT_EQ(found->purchases(), 1);
    // The list name is part of the key: the same place and product under another list find
    // nothing.
    EXPECT_FALSE(data->FindSlot("weekly", 1, "kelvo.deal1"));
    load(0, "kelvo.deal2");
    EXPECT_FALSE(data->FindSlot("daily", 1, "kelvo.deal1")) << "a new day dealt another product there";
}

}  // namespace DealsTests
