/*
 * Checks the primary and secondary event cycles: what their definitions set, how store slots are
 * priced and counted, and when the store and shown flags change. Definitions and the player's
 * record are loaded separately, and the tests read the results through the cycles that
 * EventCyclesData owns. Purchases and shown flags are written back to the player's record, so
 * several checks look there as well. The requests sent for purchases and shown cycles are built
 * and inspected on their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/liveops/events/cycles/EventCycleCommands.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace EventCyclesDataTests {

using namespace Kelvo;

// A price of 0 means that the slot is not sold for that currency. The default limit of 2 lets a
// test sell a slot out with two purchases.
Engine::Ref<EventCycleStoreItemRaw> Slot(int32_t tokens, int32_t costHard, int32_t maxPurchases = 2) {
    auto slot = Engine::New<EventCycleStoreItemRaw>();
    slot->item = Engine::New<DatabaseReward>();
    slot->tokens = tokens;
    slot->costHard = costHard;
    slot->maxPurchases = maxPurchases;
    return slot;
}

struct Fixture {
    Fixture() {
        // The services and collaborators are left empty, so tests using this fixture must keep to
        // behaviour that works on the loaded records and definitions alone.
        data =
            Engine::New<EventCyclesData>(nullptr, EventCycleStoreItem::Services{}, nullptr, nullptr, nullptr, nullptr);
    }
    void Load(std::vector<Engine::Ref<EventCycleStoreItemRaw>> slots) {
        auto raw = Engine::New<EventCyclesDataRaw>();
        // Just the primary record is filled in, which leaves the secondary one to be made when its
        // flag is saved.
        raw->primaryCycleData = Engine::New<EventCycleDataRaw>();
        raw->primaryCycleData->slots = std::move(slots);
        data->Load(raw);
    }
    Engine::Ref<EventCyclesData> data;
};

TEST(EventCyclesDataTest, DefinitionsWithoutAFactionMonthFallBackToAnEndlessAgentsMonthAndASeasonComesAndGoes) {
    Fixture f;
    auto definitions = Engine::New<EventCyclesDefinition>();
    // No primary definition is set, which is what brings in the Agents month with the largest
    // 32-bit time as its end.
    definitions->secondaryCycle = Engine::New<SecondaryCycleDefinition>();
    definitions->secondaryCycle->id = "t7";
    definitions->secondaryCycle->theme = "Easter";
    definitions->secondaryCycle->endTimeStamp = 900;
    definitions->unlockedHeroes = {"Tess"};
    f.data->LoadEventCyclesDefinitions(definitions);
    const auto& primary = *f.data->primaryCycle();
    EXPECT_EQ(primary.faction(), Faction::Agents);
    EXPECT_EQ(primary.eventCrateId(), "EventCrateAgents");
    EXPECT_EQ(primary.endTimeStamp(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(f.data->IsHeroUnlocked("Tess"));
    EXPECT_FALSE(f.data->IsHeroUnlocked("Nolan"));
    EXPECT_EQ(f.data->secondaryCycle()->theme(), CycleTheme::Easter);
    // The crate id is a fixed prefix plus the definition's id, "t7", whereas the primary cycle
    // adds its faction's name.
    EXPECT_EQ(f.data->secondaryCycle()->eventCrateId(), "EventCratet7");
    EXPECT_TRUE(f.data->secondaryCycle()->isVisible());
    EXPECT_EQ(f.data->secondaryEndTimeStamp(), 900);

    // Here a primary definition exists but names an unknown faction. That gives None, so the
    // Agents fallback is for an absent definition and not for a bad one.
    auto without = Engine::New<EventCyclesDefinition>();
    without->primaryCycle = Engine::New<PrimaryCycleDefinition>();
    without->primaryCycle->factionId = "NoSuchFaction";
    f.data->LoadEventCyclesDefinitions(without);
    EXPECT_EQ(f.data->primaryCycle()->faction(), Faction::None) << "an unknown faction";
    EXPECT_FALSE(f.data->hasSecondaryCycle());
    EXPECT_FALSE(f.data->secondaryCycle()->isVisible()) << "its store hides";
    EXPECT_EQ(f.data->secondaryEndTimeStamp(), 0);
    // Since the theme outlives the season, it cannot tell whether a season is running;
    // hasSecondaryCycle does.
    EXPECT_EQ(f.data->secondaryCycle()->theme(), CycleTheme::Easter) << "the last definition stays";
}

TEST(EventCyclesDataTest, ASlotIsPricedInTokensOrGoldOrBothAndCountsItsPurchases) {
    Fixture f;
    // One slot for tokens, one for gold, and one for both without a limit.
    f.Load({Slot(30, 0), Slot(0, 50), Slot(20, 10, -1)});
    const auto& items = f.data->primaryCycle()->storeItems();
    ASSERT_EQ(items.size(), 3u);
    struct Case {
        int32_t price;
        RewardType type;
        size_t prices;
    };
    const Case cases[] = {
        {30, RewardType::EventPrimaryTokens, 1}, {50, RewardType::Hard, 1}, {20, RewardType::EventPrimaryTokens, 2}};
    // The slot with both prices shows its token price, 20, as the main one, but its wallet test
    // has two entries, one for each currency.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->price(), cases[i].price) << i;
        EXPECT_EQ(items[i]->rewardType(), cases[i].type) << i;
        EXPECT_EQ(items[i]->walletTest().size(), cases[i].prices) << i;
    }
    EXPECT_EQ(items[2]->walletTest().front().currency, CurrencyType::Hard)
        << "a slot priced in both asks for gold first";
    // Two purchases reach the default limit of 2, which turns the slot to Bought.
    items[0]->Buy(0);
    items[0]->Buy(0);
    EXPECT_EQ(f.data->raw().primaryCycleData->slots[0]->purchases, 2) << "counted in the player's record";
    EXPECT_EQ(items[0]->GetState(), StoreItem::State::Bought);
    // With a limit of -1 the number of purchases never closes the slot.
    for (int i = 0; i < 5; ++i) items[2]->Buy(2);
    EXPECT_EQ(items[2]->GetState(), StoreItem::State::Buy) << "no limit";
}

TEST(EventCyclesDataTest, TheStoreIsSeenOncePerCycleAndTheShownFlagsLiveInThePlayersRecord) {
    Fixture f;
    f.Load({Slot(30, 0)});
    const auto& store = *f.data->primaryCycle();
    int seen = 0;
    // Counts how often the event is raised, so the second StoreOpened below can be shown to raise
    // nothing.
    f.data->primaryCycle()->StoreSeen.Add(&f, [&] { ++seen; });
    EXPECT_TRUE(store.hasStoreNotification());
    f.data->primaryCycle()->StoreOpened();
    f.data->primaryCycle()->StoreOpened();
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(store.hasStoreNotification());
    EXPECT_FALSE(f.data->primaryCycleShowed());
    f.data->SavePrimaryCycleShowed();
    EXPECT_TRUE(f.data->primaryCycleShowed());
    EXPECT_FALSE(f.data->secondaryCycleShowed());
    f.data->SaveSecondaryCycleShowed();
    // The record is tested before its flag is read, as it does not exist until the flag is saved.
    EXPECT_TRUE(f.data->raw().secondaryCycleData && f.data->raw().secondaryCycleData->cycleShown)
        << "a record made for the flag";
}

TEST(EventCyclesDataTest, ThePurchaseAndShownRequestsPostTheSlotsPricesAndTheCycleKind) {
    const BuyEventStoreItemCommand bought(3, 30, 10, Faction::Order, {RewardType::Soft, "", 2000});
    // Request ids are compared as exact text, spelling included.
    EXPECT_EQ(bought.id(), "buyeventstoretitem");
    EXPECT_EQ(bought.postData.at("itemIndex"), "3");
    EXPECT_EQ(bought.postData.at("tokens"), "30");
    EXPECT_EQ(bought.postData.at("costHard"), "10");
    EXPECT_EQ(bought.rewardId, "Soft");
    EXPECT_EQ(BuySecondaryEventStoreItemCommand().id(), "buysecondaryeventstoretitem");
    // The flag is posted as a capitalised word, not as 1 or 0.
    EXPECT_EQ(EventCycleShownAction(true).postData.at("isPrimary"), "True");
    EXPECT_EQ(EventCycleShownAction(false).postData.at("isPrimary"), "False");
}

}  // namespace EventCyclesDataTests
