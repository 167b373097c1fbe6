/*
 * Runs a single store offer over a record filled in by hand, with no config table and no store,
 * and checks its discounts, prices, stock, time window and picture paths. A test changes the
 * record, the purchase states or `now`, then calls Offer() for a new offer over them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/liveops/offers/StoreOffer.h"
#include "game/model/data/store/PlayerOffersData.h"

namespace Kelvo::Offers {
namespace {

constexpr int64_t kStart = 2'000'000;

/// A running offer over its own record, on a clock the test moves.
class StoreOfferTest : public ::testing::Test {
protected:
    // The window spans 100 seconds, and `now` begins at its first one, so the offer is running
    // until a test moves the clock.
    StoreOfferTest() {
        record->offerId = "pack";
        record->triggerableStartTime = kStart;
        record->triggerableEndTime = kStart + 100;
    }
    // Each call makes a new offer over the same record and states. The clock lambda holds `this`,
    // so an offer must not outlive the fixture.
    Engine::Ref<StoreOffer> Offer() {
        return Engine::New<StoreOffer>(record, states, [this] { return now; });
    }

    Engine::Ref<OfferDataRaw> record = Engine::New<OfferDataRaw>();
    Engine::Ref<PlayerOffersData> states = Engine::New<PlayerOffersData>();
    int64_t now = kStart;
};

TEST_F(StoreOfferTest, StorePricesDivideAsDecimalsAndRoundToFivePercent) {
    // 1 - 4.99 / 9.99 is about 0.5005 and rounds to 0.5. The next two fall halfway between steps
    // of 0.05 and land on the lower one: 1 - 3 / 8 = 0.625 gives 0.6, and 1 - 7 / 8 = 0.125 gives
    // 0.1. A previous price of 0 gives no discount instead of a division by zero.
    const std::tuple<double, double, float> cases[] = {
        {4.99, 9.99, 0.5f}, {3.00, 8.00, 0.6f}, {7.00, 8.00, 0.1f}, {1.99, 1.99, 0.0f}, {2.99, 0.0, 0.0f}};
    for (const auto& [price, previous, discount] : cases)
        EXPECT_FLOAT_EQ(StoreOffer::DiscountOf(price, previous), discount) << price << " / " << previous;
}

TEST_F(StoreOfferTest, AGoldOfferComparesItsGoldPricesExactlyAndShowsNoStorePrice) {
    // 1 - 150 / 200 = 0.25.
    record->hardPrice = 150;
    record->previousGoldPrice = 200;
    EXPECT_FLOAT_EQ(Offer()->discount(), 0.25f);
    EXPECT_EQ(Offer()->previousHardPrice(), 200);
    record->previousGoldPrice = 0;
    EXPECT_FALSE(Offer()->discount() > 0) << "no reference price, no discount";
    const auto offer = Offer();
    EXPECT_EQ(offer->formattedPrice(), "?") << "no store";
    EXPECT_FALSE(offer->isProductInfoLoaded());
    EXPECT_EQ(offer->previousFormattedPrice(), "?") << "the reference product's, unknown too";
    record->valuePercent = 30;
    EXPECT_TRUE(Offer()->hasValueLook());
    EXPECT_EQ(Offer()->previousFormattedPrice(), "") << "the value look crosses out nothing";
}

TEST_F(StoreOfferTest, TheStockCountsSinceTheLastTriggerAndTheWindowEndsExclusively) {
    struct Case {
        int32_t stock;
        int64_t at;
        bool active;
    };
    // This purchase lies 50 seconds before the trigger, so it takes nothing from the stock. If it
    // counted, the first case, with a stock of 1, would be inactive.
    states->RecordOfferPurchaseTime("pack", kStart - 50);
    states->RecordOfferTriggerTime("pack", kStart);
    // A stock of 0 means no limit, as the offer is still active with it. The last two cases fail
    // on time: the window includes kStart but not kStart + 100.
    for (const Case& c : std::vector<Case>{
             {1, kStart, true}, {0, kStart + 99, true}, {-1, kStart + 100, false}, {1, kStart - 1, false}}) {
        record->stockLimit = c.stock;
        now = c.at;
        EXPECT_EQ(Offer()->isActive(), c.active) << c.stock << " at " << c.at - kStart;
    }
    // The end less the clock is 100 - 101 = -1.
    now = kStart + 101;
    EXPECT_EQ(Offer()->remainingSeconds(), -1) << "not held at 0 once the window has ended";
    record->stockLimit = 1;
    // This one comes after the trigger and so counts against the stock, while boughtCount takes in
    // the one from before the trigger as well, which makes 2.
    states->RecordOfferPurchaseTime("pack", kStart + 10);
    EXPECT_FALSE(Offer()->canBuyOffer());
    EXPECT_EQ(Offer()->boughtCount(), 2) << "purchases ever";
    EXPECT_EQ(Offer()->triggeredTimestamp(), kStart);
}

TEST_F(StoreOfferTest, PicturesAreDownloadedTexturesAndWithoutAStoreNoStickerShows) {
    // The id is wrapped in a folder, a prefix and an extension. The small image's id is left unset
    // and stays empty instead of becoming a path without a name, and hasSmallImage relies on that.
    record->bigImageId = "Pack_Big";
    const auto offer = Offer();
    EXPECT_EQ(offer->bigImageId(), "Textures/Remote/kelvo-offer-Pack_Big.png");
    EXPECT_TRUE(offer->hasBigImage());
    EXPECT_EQ(offer->smallImageId(), "");
    EXPECT_FALSE(offer->hasSmallImage());
    EXPECT_FALSE(offer->showNoAdsSticker());
    EXPECT_EQ(offer->vipAmount(), 0);
    EXPECT_TRUE(offer->GetRewards(1).empty());
}

}  // namespace
}  // namespace Kelvo::Offers
