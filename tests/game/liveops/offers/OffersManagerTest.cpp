/*
 * Runs OffersManager over the configured offers and one server offer and checks when that offer is
 * listed. Receive hands the manager a reply holding the offer, a load evaluates it, and Listed
 * looks for its id. Two kinds of time are kept apart: the clock field decides whether a window is
 * open, and RunFrames lets the manager's waiting pass. A last test checks window type matching
 * without a manager.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/triggers/OfferTriggerFactory.h"
#include "game/model/records/store/OfferDataRaw.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/data/PlayerDataEvents.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace LiveOpsTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// The offers manager over the game's own "OfferConfig" and one server offer, on a clock of the test's own.
class OffersManagerTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        offers = modules->AddComponent<Offers::OffersManager>();
        offers->Tarnwick::Core::GameManager::Construct(scene, events);
        offers->Construct({}, configurations, {}, {}, {}, {}, {triggerFactory}, {}, {}, {}, {}, {}, {});
        // The callback reads the field, so a test moves the time by assignment. It is set before
        // InitAsync, so that work started there already uses the test's clock.
        offers->SetClock([this] { return clock; });
        offers->InitAsync().Forget();
    }
    void TearDown() override {
        offers->Dispose();
        DeviceRecordsTest::TearDown();
    }
    /// A server offer, by default without triggers, so that it fires as soon as its window lets it.
    void Receive(const std::string& type, int64_t start, int32_t durationHours = 2, int32_t delayHours = 0,
                 const std::string& triggers = "[]") {
        auto reply = New<GetKelvoDataResult>();
        // The window is given in seconds and lasts one day from start, while duration and delay
        // are in hours.
        reply->offers = Engine::JsonSerializer::FromText<std::vector<Ref<Offers::OfferDataRaw>>>(
            R"([{"offerId":"serverPack","baseId":"serverPack","group":"serverPack","tier":1,"type":")" + type +
            R"(","triggerableStartTime":)" + std::to_string(start) + R"(,"triggerableEndTime":)" +
            std::to_string(start + 86400) + R"(,"duration":)" + std::to_string(durationHours) + R"(,"delay":)" +
            std::to_string(delayHours) + R"(,"stockLimit":1,"triggers":)" + triggers + "}]");
        offers->ProcessPlayerData(reply);
    }
    bool Listed() const {
        return std::ranges::any_of(offers->offers(), [](const auto& offer) { return offer->id() == "serverPack"; });
    }

    int64_t clock = 1'800'000'000;
    Ref<OfferTriggerFactory> triggerFactory = New<OfferTriggerFactory>();
    Ref<Offers::OffersManager> offers;
};

TEST_F(OffersManagerTest, AServerOfferWhoseWindowHasNotBegunIsAskedAgainEveryEightSeconds) {
    Receive("Pack", clock + 5);
    offers->LoadOffers();
    EXPECT_FALSE(Listed());
    clock += 5;
    // The clock already stands inside the window, yet 350 frames of 0.02 make 7 seconds, short of
    // the next look. Sixty more bring it to 8.2.
    RunFrames(350, 0.02f);
    EXPECT_FALSE(Listed()) << "not before eight seconds have passed";
    RunFrames(60, 0.02f);
    EXPECT_TRUE(Listed()) << "the window is open at the next look";
    EXPECT_GT(offers->playerOffers()->GetOfferLastTriggerTimestamp("serverPack"), 0) << "it fired";
}

TEST_F(OffersManagerTest, ANewLoadEndsTheWaitOfTheLastOne) {
    Receive("Pack", clock + 5);
    offers->LoadOffers();
    Receive("Pack", clock + 100000);
    offers->LoadOffers();
    clock += 5;
    // These 9 seconds go past the eight at which the first load would have looked again, at a
    // clock that has reached the old start but not the new one.
    RunFrames(450, 0.02f);
    EXPECT_FALSE(Listed()) << "the offer's window moved; the first load's wait is over";
}

TEST_F(OffersManagerTest, ChangedPlayerDataLoadsTheOffersAgain) {
    Receive("Pack", clock - 10);
    // LoadOffers is not called here: the event alone has to bring the listing about.
    events->Publish(New<PlayerDataChanged>());
    EXPECT_TRUE(Listed());
}

TEST_F(OffersManagerTest, ASleepingStarterPackStaysListedButNotForSale) {
    struct Case {
        const char* type;
        bool listed;
    };
    for (const Case& c : {Case{"StarterPackOffer", true}, Case{"Pack", false}}) {
        // Triggered 7200 seconds ago with a duration of 3600, the offer stopped running an hour
        // ago, and its 48 hours of delay still hold. The server's one-day window is open in both
        // cases, so the different result comes from the type.
        Receive(c.type, clock - 7200, 1, 48);
        offers->playerOffers()->RecordOfferTriggerTime("serverPack", clock - 7200);
        offers->LoadOffers();
        EXPECT_EQ(Listed(), c.listed) << c.type << ": past its hour, inside its delay";
    }
}

TEST_F(OffersManagerTest, ATriggerThatCannotBeMadeDropsOnlyItsOwnDescription) {
    // The first trigger's limit cannot be parsed, so making it throws, while immediate fires on
    // creation. If the failure dropped the whole offer, it would not be listed.
    Receive("Pack", clock - 10, 2, 0,
            R"([{"type":"SoftCurrencyBelowThreshold","x":"five hundred"},{"type":"immediate","x":""}])");
    offers->LoadOffers();
    EXPECT_TRUE(Listed()) << "the offer's other trigger fired";
}

}  // namespace LiveOpsTests

namespace LiveOpsTests {

TEST(OfferWindowTest, AFiredOfferWaitsForItsWindowOrAnyWindowDerivedFromIt) {
    struct Case {
        const char* shown;
        const char* awaited;
        bool matches;
    };
    for (const Case& c : {Case{"Kelvo::DarkZoneEndScreen", "Kelvo::DarkZoneEndScreen", true},
                          Case{"Kelvo::AbyssalZoneEndScreen", "Kelvo::DarkZoneEndScreen", true},
                          Case{"Kelvo::DarkZoneRewardDialog", "Kelvo::RewardDialog", true},
                          Case{"Kelvo::RewardDialog", "Kelvo::DarkZoneRewardDialog", false},
                          Case{"Kelvo::CampaignScreen", "Kelvo::DarkZoneEndScreen", false}}) {
        // The shown window is created from its name so that its real type can be tested, and the
        // assertion stops on a name that creates nothing. The match goes one way:
        // DarkZoneRewardDialog satisfies a wait for RewardDialog, but not the reverse.
        const auto shown = Engine::Types::Create(c.shown);
        ASSERT_TRUE(shown) << c.shown;
        EXPECT_EQ(Kelvo::Offers::OffersManager::IsOfWindowType(*shown, c.awaited), c.matches)
            << c.shown << " for " << c.awaited;
    }
}

}  // namespace LiveOpsTests
