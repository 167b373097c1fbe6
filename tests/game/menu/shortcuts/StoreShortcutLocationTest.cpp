/*
 * Checks how stores become places for a card or a currency: which slot stands for the store, and
 * how store and slot states turn into a sorting number and marks. Stub slots and stores with fixed
 * answers are registered with a real stores manager, and the location classes are then asked
 * either to choose a slot from one store or to list places over all of them. Each sorting number
 * is a small base for the store plus a band of 100000 per step of unavailability, so the state
 * outweighs the kind of store. Cards and currencies treat sold slots differently, which the first
 * and last tests show.
 */
#include <gtest/gtest.h>

#include "../../model/cards/EconomyFixture.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoreItem.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/shortcuts/currency/PlaceCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/locations/StoreShortcutLocation.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace EconomyTests {

namespace {

/// A slot of one purchase in a fixed state.
class FixedSlot : public StoreItem {
public:
    // State and purchase count are set independently, so a slot can say Buy and still have used up
    // its single purchase.
    FixedSlot(State state, int32_t purchases) : m_State(state), m_Purchases(purchases) {}
    int32_t price() const override { return 10; }
    bool backwardCompatibleBought() const override { return false; }
    // With a limit of one, a purchase count of 1 means sold out.
    int32_t maxPurchases() const override { return 1; }
    int32_t purchases() const override { return m_Purchases; }
    std::string rewardTitleId() const override { return {}; }
    // The currency slots answer Card here too, so a currency can only be recognised by the slot's
    // reward object.
    RewardType rewardType() const override { return RewardType::Card; }
    int32_t playerLevelRequirement() const override { return 0; }
    int32_t vipLevelRequirement() const override { return 0; }
    int32_t allianceLevelRequirement() const override { return 0; }
    int32_t guiValue() const override { return 0; }
    void Buy(int32_t) override {}
    State GetState() const override { return m_State; }

private:
    State m_State;
    int32_t m_Purchases;
};

/// A store of one kind with the given slots; nothing else of it is read.
class FixedStore : public Engine::Object, public IStoreData {
public:
    FixedStore(StoreType type, std::vector<Ref<StoreItem>> slots) : m_Type(type), m_Slots(std::move(slots)) {}
    const std::vector<Ref<StoreItem>>& storeItems() const override { return m_Slots; }
    int32_t storeRestockCost() const override { return 0; }
    bool canRestockWithAdv() const override { return false; }
    int32_t restocksDoneCount() const override { return 0; }
    bool hasStoreNotification() const override { return false; }
    int32_t storeTimeRemaining() const override { return 0; }
    // The stub reports itself open and visible, so a locked store in these tests comes from the
    // flag or the features given to the location, not from the store.
    bool isAccessible() const override { return true; }
    bool isVisible() const override { return true; }
    bool restockAllowed() const override { return false; }
    bool hasEventCrateBanner() const override { return false; }
    std::string storeNameLocId() const override { return "ID_ArenaShop"; }
    std::string timeTextLocId() const override { return {}; }
    std::string unlockGameModeLocId() const override { return {}; }
    Ref<CampaignMission> unlockMission() const override { return {}; }
    std::string restockSpriteName() const override { return {}; }
    StoreType guiStoreType() const override { return m_Type; }
    int32_t sortingPriority() const override { return 0; }
    void WatchAddForRestock() override {}
    void BuyStoreRestock(int32_t) override {}
    void StoreOpened() override {}

private:
    StoreType m_Type;
    std::vector<Ref<StoreItem>> m_Slots;
};

}  // namespace

/// The store places of a card: which slot a store offers, and how the store's state sorts and draws the place.
class StoreShortcutLocationTest : public EconomyTest {
protected:
    // The fourth column holds the store tags of each card: iron is tagged for two stores, gold for
    // Arena only. The listing test depends on that difference. The stores manager is new for each
    // test, so no store carries over.
    void SetUp() override {
        EconomyTest::SetUp();
        UseCards({{"IronCapsuleElectric", "Item", "false", R"(["Arena","BM"])"},
                  {"GoldCapsuleElectric", "Item", "false", R"(["Arena"])"}});
        Receive(R"({"cards":{}})");
        stores = New<StoresManager>();
    }
    // For a card reward `param` carries the card's id; a currency leaves it empty.
    static Ref<DatabaseReward> Record(RewardType type, const std::string& param = {}) {
        auto record = New<DatabaseReward>();
        record->type = type;
        record->amount = 1;
        record->param = param;
        return record;
    }
    // The purchase count defaults to 0, so a slot made with Bought and no count is sold by its
    // state alone.
    Ref<StoreItem> Slot(StoreItem::State state, const std::string& cardId, int32_t purchases = 0) {
        auto slot = New<FixedSlot>(state, purchases);
        slot->reward = New<GameRewardCard>(inventory, Record(RewardType::Card, cardId));
        return slot;
    }
    // Unlike Slot, this keeps the purchase count in step with the state: 1 for Bought, otherwise
    // 0.
    Ref<StoreItem> BucksSlot(StoreItem::State state) {
        auto slot = New<FixedSlot>(state, state == StoreItem::State::Bought ? 1 : 0);
        slot->reward = New<GameRewardSoft>(nullptr, Record(RewardType::Soft));
        return slot;
    }
    // Registers the store with the manager and also appends it to `kept`, so `kept[n]` is the
    // store made by the test's call number n + 1.
    Ref<IStoreData> Store(StoreType type, std::vector<Ref<StoreItem>> slots) {
        auto store = New<FixedStore>(type, std::move(slots)).As<IStoreData>();
        stores->AddStore(store);
        kept.push_back(store);
        return store;
    }

    Ref<StoresManager> stores;
    std::vector<Ref<IStoreData>> kept;
};

TEST_F(StoreShortcutLocationTest, AStoreOffersItsFirstOpenSlotOfTheCardElseItsFirstLockedOne) {
    using State = StoreItem::State;
    const auto locked = Slot(State::Locked, "IronCapsuleElectric");
    const auto open = Slot(State::Buy, "IronCapsuleElectric");
    // The first slot is sold out although the day's state still says buy.
    const auto store = Store(StoreType::Arena, {Slot(State::Buy, "IronCapsuleElectric", 1), locked,
                                                Slot(State::Buy, "GoldCapsuleElectric"), open});
    // The first slot is passed over for its used purchase, the second is locked and the third
    // holds another card, so the fourth wins although a locked match stands before it.
    EXPECT_EQ(StoreShortcutLocation::ChooseSlot(*store, "IronCapsuleElectric"), open);
    const auto lockedOnly = Store(StoreType::Arena, {Slot(State::Bought, "IronCapsuleElectric"), locked});
    // Here the first slot has no purchase counted, and its Bought state alone rules it out. The
    // locked slot is then the fallback.
    EXPECT_EQ(StoreShortcutLocation::ChooseSlot(*lockedOnly, "IronCapsuleElectric"), locked);
    // A store without a slot for the card gives null instead of some other slot.
    EXPECT_FALSE(StoreShortcutLocation::ChooseSlot(*lockedOnly, "GoldCapsuleElectric"));
}

TEST_F(StoreShortcutLocationTest, TheStoreAndSlotStatesSetTheBandAndTheMarks) {
    using State = StoreItem::State;
    const auto store = Store(StoreType::Arena, {});
    // One row pairs a store lock and a slot with the state, number and marks expected from them.
    // The location takes the slot as given, so the choice of slot plays no part here.
    struct Case {
        bool storeLocked;
        Ref<StoreItem> slot;
        StoreShortcutState state;
        int32_t number;
        bool fullAlpha, showClick, showLock;
    };
    // Arena's base for a card is 85. A locked slot adds 100000, no slot today 200000 and a locked
    // store 300000. In the first row the store's lock outranks a slot that could be bought, while
    // the second row is dimmed but can still be clicked.
    const std::vector<Case> cases{
        {true, Slot(State::Buy, "IronCapsuleElectric"), StoreShortcutState::LockedStore, 300085, false, false, true},
        {false, nullptr, StoreShortcutState::NotInStoreToday, 200085, false, true, false},
        {false, Slot(State::Locked, "IronCapsuleElectric"), StoreShortcutState::LockedSlot, 100085, true, false, true},
        {false, Slot(State::Buy, "IronCapsuleElectric"), StoreShortcutState::Available, 85, true, true, false},
    };
    for (const Case& each : cases) {
        const StoreShortcutLocation location(store, each.storeLocked, each.slot);
        // The number differs in every row, so it names the failing case in the output.
        SCOPED_TRACE(each.number);
        EXPECT_EQ(location.state(), each.state);
        EXPECT_EQ(location.sortingNumber(), each.number);
        EXPECT_EQ(location.fullAlpha(), each.fullAlpha);
        EXPECT_EQ(location.showClick(), each.showClick);
        EXPECT_EQ(location.showLock(), each.showLock);
    }
}

TEST_F(StoreShortcutLocationTest, OnlyStoresTheCardIsTaggedForListItAndALockedModeSortsFar) {
    using State = StoreItem::State;
    Store(StoreType::Arena, {Slot(State::Buy, "GoldCapsuleElectric")});
    // The black market sells the gold capsule, but the card's row does not list it; its iron capsule is sold out.
    Store(StoreType::BlackMarket,
          {Slot(State::Buy, "GoldCapsuleElectric"), Slot(State::Bought, "IronCapsuleElectric", 1)});
    // Without the unlocks every mode counts as locked; the black market never is.
    const StoreShortcutLocation::Features features{*stores, *inventory, {}, {}, {}, {}};
    const auto gold = StoreShortcutLocation::GetLocations(features, "GoldCapsuleElectric");
    ASSERT_EQ(gold.size(), 1u);
    // Only Arena is listed, with 85 plus the 300000 of a locked store, even though its gold slot
    // is open.
    EXPECT_EQ(gold[0]->sortingNumber(), 300085);
    const auto iron = StoreShortcutLocation::GetLocations(features, "IronCapsuleElectric");
    // Arena is listed for iron without having an iron slot: the tag brings the store in, and its
    // lock decides the band.
    ASSERT_EQ(iron.size(), 2u);
    EXPECT_EQ(iron[0]->sortingNumber(), 300085);
    // The black market's base is 83, and its sold out slot counts as not in store today, 200083.
    // It follows Arena's larger number, so the list comes back in store order and is not yet
    // sorted.
    EXPECT_EQ(iron[1]->sortingNumber(), 200083);
    EXPECT_TRUE(StoreShortcutLocation::GetLocations(features, "NowhereCard").empty());
}

TEST_F(StoreShortcutLocationTest, ACurrencyPlaceTakesTheStoresSlotForSaleElseLockedElseSoldAndSortsByItsState) {
    using State = StoreItem::State;
    // The reward to look for is a separate object from those in the slots, so the match goes by
    // what the reward is, not by identity.
    const GameRewardSoft bucks(nullptr, Record(RewardType::Soft));
    const auto sold = BucksSlot(State::Bought);
    const auto locked = BucksSlot(State::Locked);
    const auto open = BucksSlot(State::Buy);
    // Every slot's state counts here, a sold one too: the place then tells the currency is sold out today.
    Store(StoreType::Arena, {sold, Slot(State::Buy, "IronCapsuleElectric"), locked, open});
    Store(StoreType::DarkZone, {sold, locked});
    Store(StoreType::VersusStore, {sold});
    Store(StoreType::BlackMarket, {Slot(State::Buy, "IronCapsuleElectric")});
    EXPECT_EQ(StoreCurrencyShortcutLocation::ChooseSlot(*kept[0], bucks), open);
    EXPECT_EQ(StoreCurrencyShortcutLocation::ChooseSlot(*kept[1], bucks), locked);
    // A card's search would drop a sold slot; a currency falls back to it when the store has
    // nothing better.
    EXPECT_EQ(StoreCurrencyShortcutLocation::ChooseSlot(*kept[2], bucks), sold);
    EXPECT_FALSE(StoreCurrencyShortcutLocation::ChooseSlot(*kept[3], bucks));
    // Without the unlocks every mode's store is closed and sorts with the locked places.
    const auto closed = StoreCurrencyShortcutLocation::GetLocations({}, {*stores, nullptr, nullptr}, bucks);
    std::vector<int32_t> numbers;
    for (const auto& place : closed) numbers.push_back(place->sortingNumber());
    // The fourth store sells no bucks and gives no place. The others get their bases 60075, 60074
    // and 60077 plus 300000, in the order they were added.
    EXPECT_EQ(numbers, (std::vector<int32_t>{360075, 360074, 360077}));
    // Builds a place directly with the store open, so only the slot's state moves the number.
    const auto place = [&](const Ref<IStoreData>& store, const Ref<StoreItem>& slot) {
        return StoreCurrencyShortcutLocation({}, store, false, slot).sortingNumber();
    };
    // For sale adds nothing, a locked slot 100000 and a sold one 200000, each on its own store's
    // base.
    EXPECT_EQ(place(kept[0], open), 60075);
    EXPECT_EQ(place(kept[1], locked), 160074);
    EXPECT_EQ(place(kept[2], sold), 260077);
}

}  // namespace EconomyTests
