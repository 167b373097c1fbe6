/*
 * Exercises a store slot that takes its price, currency, purchase count and state from a raw
 * record. Buying spends from the wallet and writes the purchase back into the same record, so the
 * tests set fields, ask a slot built over them and then read the record again. The wallet gets its
 * balance from player-data JSON before anything is bought. The command that reports a purchase to
 * the server is checked on its own, for what it posts and what it keeps back for reports.
 */
#include <gtest/gtest.h>

#include "engine/data/JsonSerializer.h"
#include "game/liveops/store/blackmarket/BlackMarketStoreItem.h"
#include "game/liveops/store/blackmarket/BuyBlackMarketItemCommand.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace LiveOpsTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A black market slot over its raw record, for a player at level 1.
class BlackMarketStoreItemTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        details->Construct({}, {}, configurations, {}, {});
        // The default record puts the player at level 1, so a level requirement of 1 is met and
        // one of 5 is not.
        details->data()->Load(New<PlayerDetailDataRaw>());
    }
    // Builds a new slot over whatever record the fixture holds at the time of the call, so a test
    // can change or replace the record between calls.
    BlackMarketStoreItem Slot() {
        return BlackMarketStoreItem(record, {New<VipManager>(), details, wallet, {}, [] { return 0; }});
    }
    void Receive(const std::string& playerData) {
        wallet->ProcessPlayerData(Engine::JsonSerializer::FromText<Ref<DatabasePlayerData>>(playerData));
    }

    Ref<PlayerDetailManager> details = New<PlayerDetailManager>();
    Ref<Wallet> wallet = New<Wallet>();
    Ref<BlackMarketStoreItemRaw> record = New<BlackMarketStoreItemRaw>();
};

TEST_F(BlackMarketStoreItemTest, TheSoftPriceWinsOverGoldWhenItIsSet) {
    struct Case {
        int32_t soft, hard, price;
        RewardType currency;
    };
    // The soft price counts as set only above 0: 50 wins over 10, while 0 and -5 both fall back to
    // gold. With neither price set the slot costs 0 gold.
    for (const Case& c : std::vector<Case>{{50, 10, 50, RewardType::Soft},
                                           {0, 10, 10, RewardType::Hard},
                                           {-5, 10, 10, RewardType::Hard},
                                           {0, 0, 0, RewardType::Hard}}) {
        record->costSoft = c.soft;
        record->costHard = c.hard;
        EXPECT_EQ(Slot().price(), c.price) << c.soft << " " << c.hard;
        EXPECT_EQ(Slot().rewardType(), c.currency) << c.soft << " " << c.hard;
    }
    EXPECT_EQ(Slot().rewardTitleId(), "ID_BlackMarketStorePurchase");
}

TEST_F(BlackMarketStoreItemTest, ASoldOutSlotShowsBoughtBeforeItsLock) {
    struct Case {
        int32_t max, done;
        bool oldBought;
        int32_t playerLevel;
        StoreItem::State state;
    };
    using S = StoreItem::State;
    // With a requirement of 5 unmet, {2, 1} has one purchase left and shows Locked, but {2, 2}
    // shows Bought. With a maximum of 0 the old bought flag decides instead of the count, and a
    // maximum of -1 still sells after 9 purchases.
    for (const Case& c : std::vector<Case>{{2, 1, false, 0, S::Buy},
                                           {2, 2, false, 0, S::Bought},
                                           {2, 1, false, 5, S::Locked},
                                           {2, 2, false, 5, S::Bought},
                                           {0, 0, true, 5, S::Bought},
                                           {0, 0, false, 1, S::Buy},
                                           {-1, 9, false, 0, S::Buy}}) {
        record->maxPurchases = c.max;
        record->purchases = c.done;
        record->bought = c.oldBought;
        // Compared with the player's own level, whatever the field is called.
        record->teamLevelRequirement = c.playerLevel;
        EXPECT_EQ(Slot().GetState(), c.state) << c.max << " " << c.done << " " << c.playerLevel;
    }
}

TEST_F(BlackMarketStoreItemTest, ABuySpendsThePriceAndCountsThePurchaseAtOnce) {
    Receive(R"({"wallet":{"soft":1000,"hard":100}})");
    struct Case {
        int32_t soft, hard, max;
        int32_t softLeft, hardLeft, purchases;
        bool bought;
    };
    // The balance carries over from case to case, so the order of the rows matters: soft goes 1000
    // - 300 = 700, then 700 - 100 = 600, and hard goes 100 - 40 = 60, 60 - 10 = 50, 50 - 20 = 30.
    for (const Case& c : std::vector<Case>{{300, 0, 2, 700, 100, 1, false},
                                           {0, 40, 2, 700, 60, 1, false},
                                           {0, 10, 0, 700, 50, 0, true},
                                           {100, 20, -1, 600, 30, 1, false}}) {
        // A new record clears the count and the flag of the last purchase, while the wallet stays
        // as it is.
        record = New<BlackMarketStoreItemRaw>();
        record->costSoft = c.soft;
        record->costHard = c.hard;
        record->maxPurchases = c.max;
        auto slot = Slot();
        slot.Buy(2);
        EXPECT_EQ(wallet->data()->GetCurrency(CurrencyType::Soft), c.softLeft) << c.soft << " " << c.hard;
        EXPECT_EQ(wallet->data()->GetCurrency(CurrencyType::Hard), c.hardLeft) << c.soft << " " << c.hard;
        // A slot with a maximum of 0 records its sale in the flag and leaves the count at 0; the
        // others raise the count and leave the flag alone.
        EXPECT_EQ(record->purchases, c.purchases) << c.max;
        EXPECT_EQ(record->bought, c.bought) << c.max;
        EXPECT_EQ(slot.bought(), c.bought) << "one of two purchases leaves one; an old-format slot sells once";
    }
    // The record is still that of the last case, 100 soft and 20 hard.
    EXPECT_EQ(Slot().price(), 100) << "a slot priced in both currencies shows its soft price and charges both";
}

TEST_F(BlackMarketStoreItemTest, ThePurchaseIsBufferedWithBothPricesAndTheGoodsForTheReports) {
    // The arguments are the slot's index, the soft price, the gold price and the goods, whose
    // empty text is the missing param.
    const BuyBlackMarketItemCommand command(4, 100, 20, {RewardType::Energy, "", 30});
    EXPECT_EQ(command.id(), "buyblackmarketitem");
    EXPECT_EQ(command.postData.at("itemIndex"), "4");
    EXPECT_EQ(command.postData.at("costSoft"), "100");
    EXPECT_EQ(command.postData.at("costHard"), "20");
    EXPECT_EQ(command.postData.size(), 3u) << "the reports' values are never posted";
    EXPECT_EQ(command.rewardId, "Energy") << "a reward without a param is named by its type";
    EXPECT_EQ(command.rewardFormattedInfo, R"([{"type":"Energy","id":"Energy","amount":30}])");
}

}  // namespace LiveOpsTests
