/*
 * Checks the life of a player offer and the counters kept with it. RecordOfferTriggerTime starts
 * an offer, RecordOfferPurchaseTime logs purchases, and GetState weighs both against a window and
 * the current time to give Triggered, Sleep or Before. Some getters create the entry they read,
 * which the second test checks through raw().
 */
#include <gtest/gtest.h>

#include "game/model/data/store/PlayerOffersData.h"

namespace Kelvo {
namespace {

using State = PlayerOffersData::OfferState;
constexpr int64_t T = 1'000'000;

TEST(PlayerOffersDataTest, AnOfferRunsFromItsTriggerRestsWhenBoughtOutOrAfterItsWindowAndThenMayFireAgain) {
    struct Case {
        const char* what;
        PlayerOffersData::Window window;
        std::vector<int64_t> purchases;
        int64_t now;
        State state;
    };
    // In order: the running time, the delay until it may fire again, the stock and an end cap. The
    // first two both count from the trigger, and 0 turns the stock or the cap off.
    const PlayerOffersData::Window hour{3600, 7200, 1, 0};
    // With hour, the offer runs from T up to but not including T + 3600, sleeps until T + 7200,
    // then is Before again. A delay no longer than the window skips Sleep.
    const std::vector<Case> cases = {
        {"running, nothing bought", hour, {}, T + 10, State::Triggered},
        {"bought out", hour, {T + 20}, T + 30, State::Sleep},
        {"bought at the very trigger", hour, {T}, T + 30, State::Sleep},
        {"window over, delay running", hour, {}, T + 3600, State::Sleep},
        {"delay over", hour, {}, T + 7200, State::Before},
        {"no stock limit", {3600, 7200, 0, 0}, {T + 1, T + 2, T + 3}, T + 100, State::Triggered},
        {"capped before its end", {3600, 7200, 1, T + 600}, {}, T + 599, State::Triggered},
        {"after its cap", {3600, 7200, 1, T + 600}, {}, T + 600, State::Sleep},
        {"delay no longer than the window", {3600, 3600, 1, 0}, {}, T + 3600, State::Before},
        {"before its trigger", hour, {}, T - 1, State::Before},
    };
    for (const Case& c : cases) {
        PlayerOffersData data;
        data.RecordOfferTriggerTime("pack", T);
        for (const int64_t time : c.purchases) data.RecordOfferPurchaseTime("pack", time);
        EXPECT_EQ(data.GetState("pack", c.now, c.window), c.state) << c.what;
    }
    PlayerOffersData fresh;
    EXPECT_EQ(fresh.GetState("never", T, hour), State::Before) << "an offer that never fired may fire";
}

TEST(PlayerOffersDataTest, CountsShowingsExpiriesAndGroupTiersAsTheServerDoes) {
    PlayerOffersData data;
    EXPECT_FALSE(data.WasShowed("pack"));
    EXPECT_EQ(data.raw().offersData.count("pack"), 1u) << "asking makes the entry";
    data.SetShowed("pack");
    EXPECT_TRUE(data.WasShowed("pack"));

    data.SetExpired("pack");
    data.RecordOfferTriggerTime("pack", T);
    EXPECT_FALSE(data.raw().offersData.at("pack")->expired) << "a new trigger clears the expiry";
    // The purchase at T falls on the trigger itself and is left out of the count after it, while
    // GetState lets such a purchase use up the stock.
    data.RecordOfferPurchaseTime("pack", T);
    data.RecordOfferPurchaseTime("pack", T + 5);
    EXPECT_EQ(data.GetOfferPurchaseCount("pack"), 2);
    EXPECT_EQ(data.GetOfferPurchaseCountAfterTrigger("pack"), 1) << "only purchases later than the trigger";

    // An empty group name reads as tier 1 and stores nothing, whereas reading gold stores its
    // starting tier.
    EXPECT_EQ(data.GetGroupTier(""), 1);
    EXPECT_TRUE(data.raw().groupTiersData.empty());
    EXPECT_EQ(data.GetGroupTier("gold"), 1);
    EXPECT_EQ(data.raw().groupTiersData.at("gold"), 1);
    data.IncrementGroupTier("gold");
    data.IncrementGroupTier("gold");
    data.IncrementGroupTier("");
    EXPECT_EQ(data.GetGroupTier("gold"), 3);
    EXPECT_EQ(data.raw().groupTiersData.size(), 1u);
}

}  // namespace
}  // namespace Kelvo
