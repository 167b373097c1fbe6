/*
 * Buys from a versus store slot and checks the three places a purchase must reach: the wallet, the
 * slot's raw record and the buffer of commands for the server. Each table case states a purchase
 * limit and a count so far, then the state expected after one buy. The fixture keeps the raw
 * record the slot was built on, so the tests can read back what Buy wrote into it.
 */
#include "../../../model/cards/EconomyFixture.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/modes/versus/store/MultiplayerStoreItem.h"

namespace EconomyTests {

/// A versus store slot over the player's wallet and the server module's buffer.
class MultiplayerStoreItemTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Receive(R"({"wallet":{"versusTokens":100}})");
    }
    // Makes a slot selling 500 Soft for 30 tokens. The record is replaced on each call, so `raw`
    // refers to the latest slot. A limit of -1 means unlimited and 0 means a single purchase
    // tracked by the `bought` flag instead of the counter.
    Ref<PVP::MultiplayerStoreItem> Slot(int32_t limit, int32_t purchases) {
        raw = New<PVP::MultiplayerStoreItemRaw>();
        raw->item = New<DatabaseReward>();
        raw->item->type = RewardType::Soft;
        raw->item->amount = 500;
        raw->tokenPrice = 30;
        raw->maxPurchases = limit;
        raw->purchases = purchases;
        return New<PVP::MultiplayerStoreItem>(raw, TokenStoreItem::Services{{}, {}, wallet, module, {}});
    }
    int32_t Tokens() const { return wallet->data()->GetCurrency(CurrencyType::VersusToken); }

    Ref<PVP::MultiplayerStoreItemRaw> raw;
};

TEST_F(MultiplayerStoreItemTest, ABuySpendsTheSlotsTokensCountsItAndTellsTheServer) {
    struct Case {
        int32_t limit, purchases;
        StoreItem::State after;
        int32_t purchasesAfter;
        bool boughtAfter;
        const char* why;
    };
    const std::vector<Case> cases{
        {-1, 40, StoreItem::State::Buy, 41, false, "an unlimited slot stays buyable"},
        {0, 0, StoreItem::State::Bought, 0, true, "an older single-purchase slot is marked bought"},
        {3, 2, StoreItem::State::Bought, 3, false, "the last of three"},
        {3, 0, StoreItem::State::Buy, 1, false, "two more to buy"},
    };
    for (const Case& c : cases) {
        // Refills the wallet to 100 for each case; without it the second buy would start from 70
        // and end on 40.
        Receive(R"({"wallet":{"versusTokens":100}})");
        // Commands pile up over the loop, so the check is for one more than before, not for a
        // fixed number.
        const size_t buffered = BufferedCommands();
        const auto slot = Slot(c.limit, c.purchases);
        // The slot reports the currency it is paid in, not the Soft it hands out.
        EXPECT_EQ(slot->rewardType(), RewardType::VersusToken) << c.why;
        slot->Buy(4);
        EXPECT_EQ(Tokens(), 70) << c.why;
        EXPECT_EQ(slot->GetState(), c.after) << c.why;
        EXPECT_EQ(raw->purchases, c.purchasesAfter) << c.why;
        EXPECT_EQ(raw->bought, c.boughtAfter) << c.why;
        ASSERT_EQ(BufferedCommands(), buffered + 1) << c.why;
        const auto& command = buffer->currentBuffer()->serverActions.back();
        EXPECT_EQ(command->id(), "buyversusstoreitem");
        // The index given to Buy travels unchanged, and command values are sent as text.
        EXPECT_EQ(command->postData.at("itemIndex"), "4");
        EXPECT_EQ(command->postData.at("tokenCost"), "30");
    }
}

}  // namespace EconomyTests
