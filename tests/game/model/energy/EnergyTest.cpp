/*
 * Checks how energy is worked out from a stored amount, the time of the next point and a cap, and
 * how spending, packs and ads change it. Use sends such a record through Receive and gives the
 * data a function that reads the fixture's clock, so a later At moves time without a new record.
 * The getters compute the current energy from that time, while changes are reported through
 * EnergyChanged.
 */
#include "../cards/EconomyFixture.h"
#include "engine/net/HttpRequest.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipGuiBonusFactory.h"

namespace EconomyTests {

class EnergyTest : public EconomyTest {
protected:
    void At(double now) { clock = now; }
    void Use(int amount, int64_t next, int max = 40) {
        Receive(R"({"energy":{"amount":)" + std::to_string(amount) + R"(,"next":)" + std::to_string(next) +
                R"(,"max":)" + std::to_string(max) + "}}");
        energy->data()->SetClock([this] { return clock; });
    }
    EnergyData& data() { return *energy->data(); }
    double clock = 0;
};

TEST_F(EnergyTest, RegeneratesOnePointARefillUpToTheCap) {
    Use(10, 1000);  // the built-in refill time is 300 s
    struct Case {
        double now;
        int32_t energy;
        int64_t next;
    };
    // The point due at 1000 arrives exactly then, and one more follows per 300 seconds. At 1899
    // two more have come: 10 + 1 + 2 = 13, with the next at 1000 + 3 * 300 = 1900. At the cap of
    // 40 the next time is simply now + 300.
    for (const Case& c : std::vector<Case>{
             {700, 10, 1000}, {999.9, 10, 1000}, {1000, 11, 1300}, {1899, 13, 1900}, {100000, 40, 100300}}) {
        At(c.now);
        EXPECT_EQ(data().energyNumber(), c.energy) << c.now;
        EXPECT_EQ(data().nextEnergyTimestamp(), c.next) << c.now;
    }
    EXPECT_TRUE(data().isFull());
}

TEST_F(EnergyTest, AboveTheCapNothingRegeneratesAndAFutureNextGivesJustTheAmount) {
    Use(50, 1000);
    At(5000);
    EXPECT_EQ(data().energyNumber(), 50);
    EXPECT_EQ(data().nextEnergyTimestamp(), 5300);
    Use(10, 9000);
    At(1000);
    // The next point is 8000 seconds away, which makes timestampEnergy negative; it must not be
    // taken off the stored 10.
    EXPECT_LT(data().timestampEnergy(), 0);
    EXPECT_EQ(data().energyNumber(), 10);
    // A spend before a next point far ahead leaves that point where it is, however far: no point comes early.
    Use(30, 4102444800, 60);
    At(1798553408);
    energy->SpendEnergy(12);
    EXPECT_EQ(data().raw().next, 4102444800);
    EXPECT_EQ(data().energyNumber(), 18);
}

TEST_F(EnergyTest, SpendingFromFullRebasesOnNowAndEveryPointIsAnnounced) {
    Use(40, 1000);
    At(2000);
    std::vector<std::pair<int32_t, int32_t>> changes;
    // An entry holds the new energy and the change. SpendEnergy reports its -6 without waiting for
    // a frame, and the point due at 2300 comes with the first DoUpdate after it; the second finds
    // nothing new and stays silent.
    data().EnergyChanged.Add(this, [&](int32_t now, int32_t change) { changes.push_back({now, change}); });
    energy->DoUpdate();  // the first frame reports the whole amount
    energy->SpendEnergy(6);
    EXPECT_EQ(data().raw().amount, 34);
    // The old next time of 1000 cannot be kept: 34 counted from there would already read 38 at
    // 2000. The spend moves it to 2000 + 300.
    EXPECT_EQ(data().raw().next, 2300);
    At(2300);
    energy->DoUpdate();
    energy->DoUpdate();
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{40, 40}, {34, -6}, {35, 1}}));
}

TEST_F(EnergyTest, PacksArePricedByTheDaysBuysAndChargeHardCurrency) {
    Receive(R"({"wallet":{"hard":100}})");
    Use(10, 1000);
    At(1000);
    EXPECT_EQ(data().energyPackCost(), 30);  // the built-in prices 30, 60, 100, 150, 200
    EXPECT_EQ(data().remainingBuys(), 5);
    energy->BuyEnergyPack(data().energyPackCost(), std::nullopt);
    EXPECT_EQ(wallet->data()->hardCurrency(), 70);
    // The point due at 1000 makes 11, and the pack adds its 60 on top, past the cap of 40.
    EXPECT_EQ(data().energyNumber(), 11 + 60);
    EXPECT_EQ(data().energyPackCost(), 60);
    EXPECT_EQ(data().buysRemaining(), 4);
    EXPECT_TRUE(RunUntil([this] { return !server->received().empty(); }));
}

TEST_F(EnergyTest, AWatchedEnergyAdRefillsWithTheVipBonusAndTellsTheServerItWasAnAd) {
    Use(10, 1000);
    At(1000);
    // VIP level 2 at 155 points: 10 bonus energy a pack.
    auto vip = New<VipData>();
    vip->Construct(configs, New<VipGuiBonusFactory>());
    vip->Load(Engine::JsonSerializer::FromText<Ref<VipDataRaw>>(R"({"points":155,"level":2})"));
    // The lambda holds vip by value and so keeps the object alive as long as the data may ask for
    // it.
    data().SetSources({}, [vip] { return vip; });
    EXPECT_EQ(data().energyWithBonusAmount(), 60 + 10);

    int paidOut = 0;
    energy->EnergyFromAdvertisementAdd.Add(this, [&] { ++paidOut; });
    energy->OnAdClosed("Energy_Refill", false);
    energy->OnAdClosed("Skill_Points_Refill", true);
    EXPECT_EQ(data().energyNumber(), 11) << "a skipped ad or another placement's pays nothing";
    energy->OnAdClosed("Energy_Refill", true);
    EXPECT_EQ(data().energyNumber(), 11 + 70);
    EXPECT_EQ(data().watchedAds(), 1);
    EXPECT_EQ(data().buysRemaining(), 4) << "an ad counts against the day's buys";
    EXPECT_EQ(paidOut, 1);
    ASSERT_TRUE(RunUntil([this] { return !server->received().empty(); }));
    const auto form = Engine::UrlForm::Decode(server->received().back().body);
    EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"isAd", "1"}), form.end());
}

TEST_F(EnergyTest, LowEnergyAsksForTheFullEnergyNotification) {
    // At 1000 the point due has arrived, so the energy is 5 + 1 = 6, and 10 + 1 = 11 with the
    // second record below.
    Use(5, 1000, 40);
    At(1000);
    energy->DoUpdate();
    auto requests = energy->GetNotificationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->type, NotificationType::FullEnergy);
    EXPECT_EQ(requests[0]->headline, "ID_NotificationHeadlineFullEnergy");
    EXPECT_EQ(requests[0]->screenToOpen->value(), "campaign");
    Use(10, 1000, 40);
    energy->DoUpdate();
    EXPECT_TRUE(energy->GetNotificationRequests().empty()) << "10 points or more need no notice";
}

}  // namespace EconomyTests
