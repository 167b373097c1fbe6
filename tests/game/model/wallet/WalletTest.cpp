/*
 * Checks how the wallet's balances are set by replies and changed on the spot. Receive turns JSON
 * text into player data and hands it to the wallet, while spending and adding go straight to its
 * WalletData. The listener from SetUp records each CurrencyChanged event in changes, so the tests
 * can tell a silent replacement from a change that is announced.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/wallet/Currency.h"
#include "game/model/wallet/Wallet.h"

namespace WalletTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

struct Change {
    CurrencyType type;
    int32_t balance;
    int32_t change;
    TransactionTag tag;
    // Lets the tests compare whole lists of events, so a missing, extra or misplaced one shows.
    bool operator==(const Change&) const = default;
};

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        wallet = New<Wallet>();
        wallet->data()->CurrencyChanged.Add(
            this, [this](CurrencyType type, int32_t balance, int32_t change, TransactionTag tag) {
                changes.push_back({type, balance, change, tag});
            });
    }
    void Receive(const std::string& playerData) {
        wallet->ProcessPlayerData(Engine::JsonSerializer::FromText<Ref<DatabasePlayerData>>(playerData));
    }
    WalletData& data() { return *wallet->data(); }

    Ref<Wallet> wallet;
    std::vector<Change> changes;
};

TEST_F(WalletTest, SpendsWithItsTagBelowZeroAndAddsAsIncome) {
    Receive(R"({"wallet":{"soft":20,"intels":7,"tickets":2}})");
    EXPECT_EQ(data().intel(), 7);
    EXPECT_EQ(data().GetCurrency(CurrencyType::QuickWinTicket), 2);
    // The balance is no limit here: 20 - 30 leaves -10, and the event carries the change as -30.
    data().SpendCurrency(CurrencyType::Soft, 30, TransactionTag::ItemUpgrade);
    // Adding 0 changes nothing but still raises an event.
    data().AddCurrency(CurrencyType::Soft, 0);
    EXPECT_EQ(data().softCurrency(), -10);
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyType::Soft, -10, -30, TransactionTag::ItemUpgrade},
                                            {CurrencyType::Soft, -10, 0, TransactionTag::Income}}));
}

TEST_F(WalletTest, AReplyReplacesTheBalancesWithoutAChangeAndOneWithoutDataKeepsThem) {
    Receive(R"({"wallet":{"hard":40}})");
    // An empty reference and a reply without a wallet section must both leave the 40 in place.
    wallet->ProcessPlayerData(Ref<DatabasePlayerData>());
    Receive(R"({"time":{"timestamp":5}})");
    EXPECT_EQ(data().hardCurrency(), 40);
    EXPECT_TRUE(changes.empty());
}

TEST_F(WalletTest, TheShortfallOfAPriceAndTheDiscountedPriceRoundHalfToEven) {
    Receive(R"({"wallet":{"hard":40,"soft":2}})");
    Ref<Currency> missing = data().CreateNotEnoughCurrency(CurrencyType::Hard, 100);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->amount(), 60);
    // A price that equals the balance leaves no shortfall, so no currency is returned.
    EXPECT_FALSE(data().CreateNotEnoughCurrency(CurrencyType::Hard, 40));
    // With a balance of 2, rounding half up would make the price 3 and turn this into a refusal.
    EXPECT_TRUE(Currency(CurrencyType::Soft, 5, wallet->data()).HasEnoughCurrency(0.5f));   // 2.5 -> 2
    EXPECT_FALSE(Currency(CurrencyType::Soft, 7, wallet->data()).HasEnoughCurrency(0.5f));  // 3.5 -> 4
    Currency(CurrencyType::Soft, 2, wallet->data()).SpendLocally(TransactionTag::WheelSpin);
    EXPECT_EQ(data().softCurrency(), 0);
}

TEST_F(WalletTest, EveryCurrencyReadsItsOwnBalanceAndAnUnknownOneIsRefused) {
    for (int32_t value = 0; value < 15; ++value) {
        const auto type = static_cast<CurrencyType>(value);
        // Balances start at 0 and each type gets another amount, so two types that shared one
        // balance would give a wrong sum for the later one.
        data().AddCurrency(type, value + 1);
        EXPECT_EQ(data().GetCurrency(type), value + 1) << value;
    }
    EXPECT_EQ(Currency::RewardTypeOf(CurrencyType::PrimaryEventToken), RewardType::EventPrimaryTokens);
    EXPECT_EQ(Currency::RewardTypeOf(CurrencyType::AbyssalZoneTickets), RewardType::AbyssalZoneTicket);
    // 15 and -1 lie just outside the known values 0 to 14. The reward lookup throws
    // std::out_of_range, a narrower kind of std::logic_error.
    EXPECT_THROW(data().GetCurrency(static_cast<CurrencyType>(15)), std::logic_error);
    EXPECT_THROW(data().AddCurrency(static_cast<CurrencyType>(-1), 1), std::logic_error);
    EXPECT_THROW(Currency::RewardTypeOf(static_cast<CurrencyType>(15)), std::out_of_range);
}

}  // namespace WalletTests
