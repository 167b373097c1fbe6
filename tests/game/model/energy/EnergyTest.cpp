#include "../cards/EconomyFixture.h"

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
    EXPECT_LT(data().timestampEnergy(), 0);
    EXPECT_EQ(data().energyNumber(), 10);
}

TEST_F(EnergyTest, SpendingFromFullRebasesOnNowAndEveryPointIsAnnounced) {
    Use(40, 1000);
    At(2000);
    std::vector<std::pair<int32_t, int32_t>> changes;
    data().EnergyChanged.Add(this, [&](int32_t now, int32_t change) { changes.push_back({now, change}); });
    energy->DoUpdate();  // the first frame reports the whole amount
    energy->SpendEnergy(6);
    EXPECT_EQ(data().raw().amount, 34);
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
    EXPECT_EQ(data().energyNumber(), 11 + 60);
    EXPECT_EQ(data().energyPackCost(), 60);
    EXPECT_EQ(data().buysRemaining(), 4);
    EXPECT_TRUE(RunUntil([this] { return !server->received().empty(); }));
}

}  // namespace EconomyTests
