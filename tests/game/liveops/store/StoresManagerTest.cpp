/*
 * Runs three store rules: the restock allowance that the stores share, the purchase count and lock
 * of a single slot, and the dark zone store's restock button. The fixture builds a small VIP
 * table, and the points loaded through it decide how many restocks the stores may make together.
 * Stub stores carry little more than a count, which the registry adds up when it is asked. A test
 * therefore changes the outcome by loading other points or by changing a count. Set-up ends at VIP
 * level 0, so a test that needs an allowance loads points first.
 */
#include <gtest/gtest.h>

#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoresManager.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/vip/VipGuiBonusFactory.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace LiveOpsTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A store that only counts its early restocks.
class CountingStore : public Engine::Object, public IStoreData {
public:
    explicit CountingStore(int32_t restocks) : restocks(restocks) {}
    const std::vector<Ref<StoreItem>>& storeItems() const override { return items; }
    int32_t storeRestockCost() const override { return 0; }
    bool canRestockWithAdv() const override { return false; }
    int32_t restocksDoneCount() const override { return restocks; }
    bool hasStoreNotification() const override { return false; }
    int32_t storeTimeRemaining() const override { return 0; }
    bool isAccessible() const override { return true; }
    bool isVisible() const override { return true; }
    bool restockAllowed() const override { return true; }
    bool hasEventCrateBanner() const override { return false; }
    std::string storeNameLocId() const override { return ""; }
    std::string timeTextLocId() const override { return ""; }
    std::string unlockGameModeLocId() const override { return ""; }
    Ref<CampaignMission> unlockMission() const override { return {}; }
    std::string restockSpriteName() const override { return ""; }
    StoreType guiStoreType() const override { return StoreType::Arena; }
    int32_t sortingPriority() const override { return 0; }
    void WatchAddForRestock() override {}
    void BuyStoreRestock(int32_t) override {}
    void StoreOpened() override {}

    // Open to change, so that a test can raise the count after the store has been registered.
    int32_t restocks;
    std::vector<Ref<StoreItem>> items;
};

/// A slot with given limits and level requirements.
class Slot : public StoreItem {
public:
    int32_t price() const override { return 10; }
    bool backwardCompatibleBought() const override { return oldBought; }
    int32_t maxPurchases() const override { return max; }
    int32_t purchases() const override { return done; }
    std::string rewardTitleId() const override { return ""; }
    RewardType rewardType() const override { return RewardType::Hard; }
    int32_t playerLevelRequirement() const override { return playerLevel; }
    int32_t vipLevelRequirement() const override { return vipLevel; }
    int32_t allianceLevelRequirement() const override { return allianceLevel; }
    int32_t guiValue() const override { return 0; }
    void Buy(int32_t) override {}
    // Leaves the lock out: the tests ask for it through IsLocked, which takes the levels to
    // compare with.
    State GetState() const override { return bought() ? State::Bought : State::Buy; }

    // Stands in for the purchase count when max is 0: false leaves one purchase, true leaves none.
    bool oldBought = false;
    // By default one purchase is left, and a level requirement of 0 asks for nothing.
    int32_t max = 1, done = 0, playerLevel = 0, vipLevel = 0, allianceLevel = 0;
};

/// The registry over a VIP table of three levels: 0 restocks at level 0, 2 at level 1, unlimited at level 2.
class StoresManagerTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        // The first row holds the column names. The three given here must keep the order of the
        // three texts in each level row below.
        std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{{"vipLevel", "levelPoints", "storesRestocks"}};
        // The other bonus columns come from the factory's own key list, so a key added there gets
        // its column here too. The restock key is skipped because it already stands third.
        for (const auto& name : VipGuiBonusFactory::IncrementKeys())
            if (name != "storesRestocks") rows[0].push_back(name);
        for (const auto& level :
             std::vector<std::vector<std::string>>{{"0", "0", "0"}, {"1", "100", "2"}, {"2", "300", "-1"}}) {
            // The three texts become cells, and the row is then filled up with "0" to the width of
            // the header, so the bonuses not under test are zero at each level.
            rows.emplace_back(level.begin(), level.end());
            rows.back().resize(rows[0].size(), std::string("0"));
        }
        Rows<VipLevelConfig>("VipLevelConfig", std::move(rows));
        vip->Construct({}, configurations, {});
        details->Construct({}, {}, configurations, {}, {});
        details->data()->Load(New<PlayerDetailDataRaw>());
        stores->Construct(vip);
        // Every test starts with no restocks allowed.
        VipAt(0);
    }
    // Loads a fresh VIP record into the manager that the registry already holds. With the table
    // above, 100 points reach level 1 and 300 reach level 2.
    void VipAt(int points) {
        auto raw = New<VipDataRaw>();
        raw->points = points;
        vip->data()->Load(raw);
    }
    // The caller must hold on to the result: the registry does not keep a store alive, and a store
    // that is gone drops out of the count.
    Ref<CountingStore> Add(int32_t restocks) {
        auto store = New<CountingStore>(restocks);
        stores->AddStore(store);
        return store;
    }

    Ref<VipManager> vip = New<VipManager>();
    Ref<PlayerDetailManager> details = New<PlayerDetailManager>();
    Ref<StoresManager> stores = New<StoresManager>();
};

TEST_F(StoresManagerTest, TheAllowanceIsSharedByEveryStoreAndReadAnewEachTime) {
    struct Case {
        int vipPoints;
        std::vector<int32_t> done;
        int32_t remaining;
        std::string shown;
        bool canRestock;
    };
    // Remaining is the level's allowance minus the sum over the stores: at 100 points 2 - (1 + 1)
    // = 0 and 2 - (2 + 1) = -1, which is shown as "0". An unlimited level also reports -1, with 5
    // + 9 restocks done, so the number alone does not tell the two apart; isUnlimited does.
    for (const Case& c : std::vector<Case>{{100, {1, 1}, 0, "0", false},
                                           {100, {2, 1}, -1, "0", false},  // past the allowance: none left
                                           {100, {1}, 1, "1", true},
                                           {300, {5, 9}, -1, "oo", true},
                                           {0, {}, 0, "0", false}}) {
        // A new registry for each case starts without the stores of the case before.
        stores = New<StoresManager>();
        stores->Construct(vip);
        VipAt(c.vipPoints);
        // Keeps the stores alive until the checks are done; without it each one would be gone
        // before the sum is taken.
        std::vector<Ref<CountingStore>> kept;
        for (int32_t done : c.done) kept.push_back(Add(done));
        EXPECT_EQ(stores->remainingRestocks(), c.remaining) << c.vipPoints;
        EXPECT_EQ(stores->storeRestocksRemainingString(), c.shown) << c.vipPoints;
        EXPECT_EQ(stores->canRestockWithCurrency(), c.canRestock) << c.vipPoints;
        EXPECT_EQ(stores->isUnlimited(), c.vipPoints == 300);
    }
    // The counts live in the stores: a restock done after registering counts at once.
    VipAt(100);
    // The registry left over from the last case has no stores, so this one alone counts: 2 - 0
    // leaves restocks, and 2 - 2 leaves none.
    auto arena = Add(0);
    EXPECT_TRUE(stores->canRestockWithCurrency());
    arena->restocks = 2;
    EXPECT_FALSE(stores->canRestockWithCurrency());
}

TEST_F(StoresManagerTest, AStoreThatIsGoneNoLongerCounts) {
    VipAt(100);
    auto kept = Add(1);
    Add(1);  // nobody keeps it
    EXPECT_EQ(stores->stores().size(), 1u);
    // The sum would be 2 if the dropped store still took part.
    EXPECT_EQ(stores->totalRestockCount(), 1);
}

TEST_F(StoresManagerTest, SlotsCountTheirPurchasesAndLockOnlyWhenEveryRequirementIsUnmet) {
    Slot slot;
    struct Count {
        int32_t max, done;
        bool oldBought;
        int32_t remaining;
    };
    // A negative maximum means no limit and reports 1 left even after 7 purchases. A maximum of 0
    // marks the older data format, where the bought flag alone decides. A positive one is a plain
    // difference: 3 - 1 = 2 and 3 - 3 = 0.
    for (const Count& c :
         std::vector<Count>{{-1, 7, false, 1}, {0, 0, false, 1}, {0, 0, true, 0}, {3, 1, false, 2}, {3, 3, false, 0}}) {
        slot.max = c.max;
        slot.done = c.done;
        slot.oldBought = c.oldBought;
        EXPECT_EQ(slot.purchasesRemaining(), c.remaining) << c.max << " " << c.done;
        EXPECT_EQ(slot.bought(), c.remaining < 1);
        EXPECT_EQ(slot.isBackWardCompatibleData(), c.max == 0);
    }
    VipAt(100);  // VIP level 1; the player is at level 1, outside an alliance
    struct Lock {
        int32_t vip, player, alliance, allianceLevel;
        bool locked;
    };
    // One met requirement is enough to open a slot: {2, 1, 0, 0} misses VIP level 2 but meets
    // player level 1. A requirement of 0 is left out rather than taken as met, so {2, 0, 0, 0}
    // stays locked on its VIP level alone. With no requirement at all the slot is open.
    for (const Lock& c : std::vector<Lock>{{0, 0, 0, 0, false},
                                           {2, 0, 0, 0, true},
                                           {1, 0, 0, 0, false},
                                           {2, 1, 0, 0, false},
                                           {2, 5, 0, 0, true},
                                           {0, 0, 3, 0, true},
                                           {0, 0, 3, 3, false},
                                           {2, 5, 3, 3, false}}) {
        slot.vipLevel = c.vip;
        slot.playerLevel = c.player;
        slot.allianceLevel = c.alliance;
        EXPECT_EQ(slot.IsLocked(vip, details, c.allianceLevel), c.locked)
            << c.vip << " " << c.player << " " << c.alliance << " " << c.allianceLevel;
    }
}

TEST_F(StoresManagerTest, TheDarkZoneStoreOffersItsRestockAlsoWithTheAllowanceUsedUp) {
    auto services = New<DarkZoneMissionServices>();
    auto darkZone = New<DarkZoneData>();
    // The data and its services are tied to each other: the services point at the data, and the
    // data receives them in Setup before its empty record is loaded.
    services->data = darkZone;
    DarkZoneData::Collaborators collaborators;
    collaborators.services = services;
    collaborators.stores = stores;
    darkZone->Setup(collaborators);
    darkZone->Load(New<DarkZoneDataRaw>());
    // Makes sure of the starting point, VIP level 0 with nothing allowed; with restocks left, the
    // check below would prove nothing.
    ASSERT_EQ(stores->remainingRestocks(), 0);
    // The restock dialog tells of the used-up allowance, points to the VIP level that adds one and still offers
    // the day's ad: the store keeps its restock button.
    EXPECT_TRUE(darkZone->restockAllowed());
}

}  // namespace LiveOpsTests
