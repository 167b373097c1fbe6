/*
 * Checks how two builders turn offer data into a StoreOffer: ConfigOfferBuilder from a table row,
 * CstOfferBuilder from a server record. Time comes from a callback passed to the builder, so a
 * test can move the clock by changing a captured variable. The builder and its offer also read
 * PlayerOffersData: a trigger or purchase time recorded there changes what the offer reports.
 */
#include <gtest/gtest.h>

#include "../../model/tables/TablesFixture.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"
#include "game/liveops/offers/builders/CstOfferBuilder.h"
#include "game/model/data/store/PlayerOffersData.h"

namespace Kelvo::Offers {
namespace {

constexpr int64_t T = 2'000'000;

// Builds a one-row offer table and returns that row; triggers and the second product vary between
// the tests. Duration and delay are in hours, so 24 and 72 become 86400 and 259200 seconds in the
// builder.
Engine::Ref<OfferConfigRow> Row(const std::string& triggers, const std::string& storeId2) {
    const auto table = TablesTests::Filled<OfferConfig>(
        {{"ID", "baseId", "type", "goldPrice", "storeId", "previousStoreId", "storeId2", "previousStoreId2", "rewards",
          "stockLimit", "duration", "delay", "triggers", "minTeamLevel"},
         {"pack", "pack", "Offer", "0", "kelvo.pack", "kelvo.pack.was", storeId2, "", R"([{"type":6,"amount":50}])",
          "1", "24", "72", triggers, "4"}});
    return table->rows.front();
}

TEST(OfferBuildersTest, AConfiguredOfferRunsFromItsTriggerForItsHoursAndListsItsProductsAndTriggers) {
    auto states = Engine::New<PlayerOffersData>();
    int64_t now = T + 100;
    ConfigOfferBuilder builder(Row(R"([{"a":"text","b":5},{"c":{"x":1}}])", ""), states, [&] { return now; });
    EXPECT_EQ(builder.durationSeconds(), 86400);
    EXPECT_EQ(builder.delaySeconds(), 259200);

    // The keys of a trigger object become separate triggers: the first object gives a and b, the
    // second gives c, hence three. Numbers and nested objects arrive as text, and the row's
    // minTeamLevel becomes the player level.
    const auto triggers = builder.GetTriggerInfos();
    ASSERT_EQ(triggers.size(), 3u);
    EXPECT_EQ(triggers[0].id + "=" + triggers[0].param1, "a=text");
    EXPECT_EQ(triggers[1].id + "=" + triggers[1].param1, "b=5");
    EXPECT_EQ(triggers[2].id + "=" + triggers[2].param1, R"(c={"x":1})");
    EXPECT_EQ(triggers[2].minPlayerLevel, 4);
    EXPECT_THROW(ConfigOfferBuilder(Row(R"(["FirstLogin"])", ""), states, [] { return T; }).GetTriggerInfos(),
                 std::exception);

    const auto products = builder.GetIapSettings();
    ASSERT_EQ(products.size(), 2u) << "without a second variant: the product and its reference";
    EXPECT_EQ(products[0].id, "kelvo.pack");
    EXPECT_TRUE(products[0].isPurchasable);
    EXPECT_FALSE(products[1].isPurchasable);
    EXPECT_EQ(ConfigOfferBuilder(Row("[]", "kelvo.pack2"), states, [] { return T; }).GetIapSettings().size(), 4u);

    // Recorded before GenerateOffer, because the clock stands at T + 100 and the window is to be
    // counted from T.
    states->RecordOfferTriggerTime("pack", T);
    const auto offer = builder.GenerateOffer();
    EXPECT_EQ(offer->startTime(), T) << "a running offer keeps its trigger's window";
    EXPECT_EQ(offer->endTime(), T + 86400);
    ASSERT_EQ(offer->rewards().size(), 1u);
    EXPECT_EQ(offer->rewards()[0]->amount, 50);
    EXPECT_TRUE(offer->isActive());
    states->RecordOfferPurchaseTime("pack", T + 200);
    EXPECT_FALSE(offer->isActive()) << "its stock of one is bought";
}

TEST(OfferBuildersTest, AStoreOfferSellsTheSecondProductForEveryOtherVariantAndKeepsItsFirstTriggers) {
    auto states = Engine::New<PlayerOffersData>();
    ConfigOfferBuilder builder(Row(R"([{"a":"text"}])", "kelvo.pack2"), states, [] { return T; });
    const auto offer = builder.GenerateOffer();
    EXPECT_EQ(offer->GetInApp(0), "kelvo.pack");
    EXPECT_EQ(offer->GetInApp(1), "kelvo.pack2");
    EXPECT_EQ(offer->GetInApp(2), "kelvo.pack2");
    offer->WithTriggers(builder.GetTriggerInfos());
    offer->WithTriggers({});
    ASSERT_EQ(offer->triggers().size(), 1u) << "a later generation keeps the first triggers";
    EXPECT_EQ(offer->triggers()[0].id, "a");
}

TEST(OfferBuildersTest, AServerOfferWithoutTriggersRunsExactlyInItsWindow) {
    auto record = Engine::New<OfferDataRaw>();
    record->offerId = "deal";
    record->triggerableStartTime = T;
    record->triggerableEndTime = T + 3600;
    // Forty-eight hours would be 172800 seconds, far past the window's 3600, so an end at T + 3600
    // shows that the window decides.
    record->duration = 48;
    int64_t now = T - 1;
    CstOfferBuilder builder(record, Engine::New<PlayerOffersData>(), [&] { return now; });
    EXPECT_FALSE(builder.canGenerateNow());
    now = T;
    EXPECT_TRUE(builder.canGenerateNow());
    const auto offer = builder.GenerateOffer();
    EXPECT_EQ(offer->endTime(), T + 3600) << "whatever its duration";
    // The end is exclusive and the start inclusive: at T the builder agrees, at exactly T + 3600
    // it refuses and the offer made earlier is inactive.
    now = T + 3600;
    EXPECT_FALSE(builder.canGenerateNow());
    EXPECT_FALSE(offer->isActive());
    EXPECT_EQ(IOfferBuilder::HoursToSeconds(0.5f), 1800);
    EXPECT_EQ(IOfferBuilder::HoursToSeconds(0.0001f), 0) << "0.36 s truncated";
}

}  // namespace
}  // namespace Kelvo::Offers
