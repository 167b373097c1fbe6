/*
 * Drives a local server through its player endpoints and checks the two running event cycles:
 * their store slots, the marks of what was shown, and the heroes and cards they bring. State is
 * read back by posting getplayerdata afresh, while token balances are written straight into the
 * player's wallet section of the database. Purchases go out as commands under a batch name, so a
 * repeated name stands for a retry and a new name for a new purchase. Prices and limits are read
 * from the slot itself, which lets the tests hold whatever stock the cycle rolls.
 */
#include <gtest/gtest.h>

#include <string>

#include "local/server/LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

class EventCycleStoreTest : public LocalServerFixture {
protected:
    // The restock test posts to /control/clock and needs it to answer 200.
    void Configure(GameServerSettings& settings) override { settings.control = true; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("cycles");
        playerId = Data().Find("playerData")->Find("playerId")->AsString();
    }
    Json Data() { return Post("getplayerdata", {{"token", token}}); }
    Json Cycle(const char* which) { return *Data().Find("playerData")->Find("eventCyclesData")->Find(which); }
    // A currency the wallet does not list counts as 0, so balances can be compared before the
    // player has held any of it.
    int64_t Wallet(const char* member) {
        const Json data = Data();
        const Json* value = data.Find("playerData")->Find("wallet")->Find(member);
        return value ? value->AsInt() : 0;
    }
    // Sets the balance rather than adding to it. The whole section is read, one member replaced
    // and everything written back, so the other currencies keep their amounts; a player without
    // the section starts from an empty object.
    void GiveWallet(const char* member, int64_t amount) {
        GameDatabase database(file);
        Json wallet = PlayerSections::Read(database, playerId, "wallet").value_or(Json::Object());
        wallet[member] = Json::Parse(std::to_string(amount));
        PlayerSections::Write(database, playerId, "wallet", wallet);
    }
    // Posts the prices the slot shows, for the server to compare with its own. The discount lowers
    // just the token price: a slot of 100 tokens with discount 1 posts 99.
    int64_t Buy(const char* command, int index, const Json& slot, const std::string& batch, int64_t discount = 0) {
        return SendCommand(token, batch, command,
                           Fields({{"itemIndex", std::to_string(index)},
                                   {"tokens", std::to_string(slot.Find("tokens")->AsInt() - discount)},
                                   {"costHard", std::to_string(slot.Find("costH")->AsInt())}}));
    }
    std::string CurrentCycleId(const char* which) {
        return Data().Find("eventCycles")->Find(which)->Find("id")->AsString();
    }

    std::string token;
    std::string playerId;
};

TEST_F(EventCycleStoreTest, ASlotSellsForItsOwnPricesWithinItsLimitAndARetriedBatchPaysOnce) {
    const Json primary = Cycle("primaryCycleData");
    EXPECT_EQ(primary.Find("id")->AsString(), CurrentCycleId("primaryCycle")) << "the running cycle's record";
    const Json slot = (*primary.Find("slots"))[0];
    const int64_t tokens = slot.Find("tokens")->AsInt();
    const int64_t amount = slot.Find("item")->Find("amount")->AsInt();
    const int64_t limit = slot.Find("n")->AsInt();
    ASSERT_GT(tokens, 0);
    ASSERT_GT(limit, 1);

    EXPECT_EQ(Buy("buyeventstoretitem", 0, slot, "short"), ResultCode::BadRequest) << "no tokens yet";
    // One purchase more than the limit allows is affordable: at 20 tokens and a limit of 5 this
    // gives 120. The refusal at the end must then come from the limit and not from an empty
    // wallet.
    GiveWallet("primaryEventTokens", tokens * (limit + 1));
    const int64_t soft = Wallet("soft");
    EXPECT_EQ(Buy("buyeventstoretitem", 0, slot, "cheap", 1), ResultCode::BadRequest) << "a price of its own";
    EXPECT_EQ(Buy("buyeventstoretitem", 99, slot, "none"), ResultCode::BadRequest) << "no such slot";
    EXPECT_EQ(Buy("buysecondaryeventstoretitem", 0, slot, "other"), ResultCode::BadRequest)
        << "the seasonal store's slot has other prices and tokens";
    EXPECT_EQ(Buy("buyeventstoretitem", 0, slot, "first"), ResultCode::Success);
    EXPECT_EQ(Buy("buyeventstoretitem", 0, slot, "first"), ResultCode::Success) << "the same batch again";
    // Two sends of batch "first" cost one price: tokens * (limit + 1) less tokens.
    EXPECT_EQ(Wallet("primaryEventTokens"), tokens * limit);
    EXPECT_EQ(Wallet("soft"), soft + amount);
    EXPECT_EQ((*Cycle("primaryCycleData").Find("slots"))[0].Find("p")->AsInt(), 1);

    // Starts at 1 because "first" already took one from the limit. Every purchase needs a batch
    // name of its own, since a repeated one is answered as a retry and sells nothing.
    for (int i = 1; i < limit; ++i)
        EXPECT_EQ(Buy("buyeventstoretitem", 0, slot, "more" + std::to_string(i)), ResultCode::Success);
    EXPECT_EQ(Buy("buyeventstoretitem", 0, slot, "over"), ResultCode::BadRequest) << "sold out";
    EXPECT_EQ(Wallet("primaryEventTokens"), tokens);
}

TEST_F(EventCycleStoreTest, FlagsAreKeptForTheCycleAndANewCycleRestocksAndTurnsLeftoverTokensIntoSoftCurrency) {
    // One cycle is marked through the endpoint and the other's store through a command. The checks
    // below look at the secondary cycle's two flags separately, so a mark that spilled over from
    // the primary cycle or from the store would show.
    EXPECT_EQ(Post("eventcycleshown", {{"token", token}, {"isPrimary", "True"}}).Find("id")->AsInt(),
              ResultCode::Success);
    EXPECT_EQ(SendCommand(token, "seen", "storeshown", Fields({{"storeId", "secondaryeventstore"}})),
              ResultCode::Success);
    EXPECT_TRUE(Cycle("primaryCycleData").Find("cycleShown")->AsBool());
    EXPECT_FALSE(Cycle("secondaryCycleData").Find("cycleShown")->AsBool());
    EXPECT_TRUE(Cycle("secondaryCycleData").Find("shown")->AsBool());

    const Json slot = (*Cycle("primaryCycleData").Find("slots"))[0];
    // The purchase below takes the slot's price and leaves exactly 7 tokens to convert.
    GiveWallet("primaryEventTokens", slot.Find("tokens")->AsInt() + 7);
    ASSERT_EQ(Buy("buyeventstoretitem", 0, slot, "bought"), ResultCode::Success);
    const std::string before = CurrentCycleId("primaryCycle");
    // Read after the purchase, so the soft currency that the slot itself paid is not mistaken for
    // converted tokens.
    const int64_t soft = Wallet("soft");
    // Moves the clock by 1,209,600 seconds, two weeks, which is enough to leave the current
    // primary cycle.
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", std::to_string(14 * 86400)}}).status, 200);

    // The cycle, its record and the wallet are all read from this one reply, which proves that the
    // first reply after the change already carries the converted balance. The references below
    // point into it, so it has to stay alive.
    const Json data = Data();
    const Json& fresh = *data.Find("playerData")->Find("eventCyclesData")->Find("primaryCycleData");
    EXPECT_NE(fresh.Find("id")->AsString(), before);
    EXPECT_EQ(fresh.Find("id")->AsString(), data.Find("eventCycles")->Find("primaryCycle")->Find("id")->AsString());
    EXPECT_FALSE(fresh.Find("cycleShown")->AsBool());
    EXPECT_EQ((*fresh.Find("slots"))[0].Find("p")->AsInt(), 0);
    const Json& wallet = *data.Find("playerData")->Find("wallet");
    EXPECT_EQ(wallet.Find("primaryEventTokens")->AsInt(), 0) << "the reply's wallet";
    EXPECT_EQ(wallet.Find("soft")->AsInt(), soft + 7 * 10) << "at the PlayerConstants ratio";
    // Wallet posts getplayerdata again; a conversion repeated on each read would give 140 more
    // instead of 70.
    EXPECT_EQ(Wallet("soft"), soft + 7 * 10) << "once";
}

// The month brings two heroes of its faction, whom it favours at least as much as no bonus; the season's store sells
// the cards of heroes a player earns. The month's faction and heroes follow the server's calendar.
TEST_F(EventCycleStoreTest, TheMonthNamesItsFactionsNewHeroesAndTheSeasonSellsHeroCards) {
    const Json data = Data();
    const Json& primary = *data.Find("eventCycles")->Find("primaryCycle");
    const Json& newHeroes = *primary.Find("newHeroes");
    ASSERT_EQ(newHeroes.size(), 2u);
    const Json& bonuses = *primary.Find("heroBonuses");
    ASSERT_EQ(bonuses.size(), 2u);
    for (size_t i = 0; i < bonuses.size(); ++i) {
        EXPECT_GE(bonuses[i].Find("value")->AsFloat(), 1.0) << "a bonus never lowers the damage";
        bool isNew = false;
        // Compares against every new hero, so the bonuses may be listed in another order than the
        // heroes.
        for (size_t j = 0; j < newHeroes.size(); ++j)
            isNew |= newHeroes[j].AsString() == bonuses[i].Find("heroId")->AsString();
        EXPECT_TRUE(isNew) << "the bonus goes to a new hero";
    }

    const Json& slots = *data.Find("playerData")->Find("eventCyclesData")->Find("secondaryCycleData")->Find("slots");
    int cards = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Json& item = *slots[i].Find("item");
        // Type 4 marks the hero cards; the store's other items are passed over.
        if (item.Find("type")->AsInt() != 4) continue;
        ++cards;
        EXPECT_FALSE(item.Find("param")->AsString().empty()) << "a card names its hero";
        EXPECT_GT(slots[i].Find("tokens")->AsInt(), 0);
    }
    // Without this count the loop would also pass on a store that sells no cards at all.
    EXPECT_EQ(cards, 3);
}

}  // namespace
}  // namespace Kelvo::Local
