/*
 * Plays an offer's life against a local server: an operator deals it, the player's command fires
 * it, and a purchase pays with gold or a signed store receipt. The helpers reach the server by
 * three paths: control requests for the operator, batched commands for triggers and marks, and
 * posts for purchases and player data. Wallet checks compare with a count read before the
 * purchase, so they do not depend on what the player starts with. Tests of windows and pauses move
 * the server's clock instead of waiting, and some rewrite sheet cells first to set up the offer
 * they need.
 */
#include <gtest/gtest.h>

#include <string>

#include "../LocalServerFixture.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "local/server/config/SheetStore.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/events/EventCalendar.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// Offers as the server deals, fires and sells them: each at its own price, within its window and stock, once.
class ServerOffersTest : public LocalServerFixture {
protected:
    // Configure hands this key to the server and BuyAtStore signs with it. The two must stay the
    // same, or every receipt made here would carry a signature the server does not expect.
    static constexpr const char* kStoreKey = "offers store key";

    void Configure(GameServerSettings& settings) override { settings.storeKey = kStoreKey; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("offers");
        // Gold prices are paid from "hard", so the player needs enough for the dearest run of
        // purchases in one test, 150 and then 200 in the test of tiers. A failed gift stops the
        // set-up here rather than showing up later as a refused purchase.
        ASSERT_EQ(ControlRequest(*server, "give", {{"section", "wallet"}, {"path", "hard"}, {"amount", "1000"}}).status,
                  200);
    }
    // Runs each deal for two hours, which the tests that jump the clock count on. The answer is
    // the control request's status, where 200 is success, and not the id of a game reply, where
    // success is 1.
    int Deal(const std::string& id, const std::string& row) {
        return ControlRequest(*server, "offer", {{"id", id}, {"row", row}, {"hours", "2"}}).status;
    }
    // The counter gives each call a batch id of its own, "b1" and then "b2", so a second trigger
    // of the same offer goes out as a new command and not as a repeat of an earlier batch. A
    // result of 1 means that the offer fired.
    int64_t Trigger(const std::string& offerId) {
        return SendCommand(token, "b" + std::to_string(++batches), "triggeroffer", Fields({{"offerId", offerId}}));
    }
    // The price is the one the client claims, sent as text; tests pass a wrong one on purpose to
    // see it refused.
    Json BuyForGold(const std::string& offerId, const std::string& price) {
        return Post("buyoffer", {{"token", token}, {"offerId", offerId}, {"goldPrice", price}});
    }
    // The receipt is three parts joined by bars: the product, the transaction, and the Base64 of
    // an HMAC-SHA256 over the first two. For "kelvo.starterpack" and "t1" the signed text is
    // "kelvo.starterpack|t1". The same product is sent as storeId and inAppIdForValidation, so a
    // call with the wrong product is still correctly signed and its refusal is about the product,
    // not the signature.
    Json BuyAtStore(const std::string& offerId, const std::string& product, const std::string& transaction) {
        const std::string payload = product + "|" + transaction;
        const std::string receipt =
            payload + "|" +
            Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(kStoreKey), Engine::AsBytes(payload)));
        return Post("buyoffer", {{"token", token},
                                 {"offerId", offerId},
                                 {"storeId", product},
                                 {"inAppIdForValidation", product},
                                 {"receipt", receipt},
                                 {"price", "2,99 EUR"}});
    }
    /// Sets a cell of a sheet of the server's, as an operator's edit does.
    void EditCell(const std::string& sheet, const std::string& row, const std::string& column,
                  const std::string& value) {
        server->Operate([&](GameDatabase& database) { SheetStore(database).EditCell(sheet, row, column, value); });
    }
    /// Adds a copy of a sheet's row under another key, with some of its cells changed.
    void AddRow(const std::string& sheet, const std::string& from,
                const std::vector<std::pair<std::string, std::string>>& cells) {
        server->Operate([&](GameDatabase& database) {
            SheetStore store(database);
            // The edit works on a copy of the whole sheet, which is then stored in one go. If no
            // row has the key, the sheet is stored as it was.
            Tarnwick::Core::SheetData data = *store.Data("base", sheet);
            // The first row holds the column names, and a name's position there is the position of
            // its cell in the other rows.
            const auto& names = data.front();
            for (const auto& row : data)
                if (!row.empty() && row.front() == from) {
                    // The copy is changed before it is added, so the source row keeps its cells. A
                    // column name that the header lacks changes nothing.
                    auto copy = row;
                    for (const auto& [column, value] : cells)
                        for (size_t i = 0; i < names.size(); ++i)
                            if (names[i] == column) copy[i] = value;
                    data.push_back(copy);
                    // Adding a row to the container being walked can invalidate the loop's
                    // iterators and the reference to the header, so the loop must end here.
                    break;
                }
            store.Edit("base", sheet, data);
        });
    }
    /// A count of the wallet; a count of 0 is left out of the record.
    int64_t Wallet(const char* currency) {
        // Each call fetches the player's data anew, so a count from before a purchase has to be
        // kept in a variable.
        const Json reply = Post("getplayerdata", {{"token", token}});
        const Json* amount = reply.Find("playerData")->Find("wallet")->Find(currency);
        return amount ? amount->AsInt() : 0;
    }

    std::string token;
    int batches = 0;
};

TEST_F(ServerOffersTest, ADealtOfferIsListedFiresOnceAndSellsForItsOwnGoldPriceWithinItsStock) {
    ASSERT_EQ(Deal("energyDeal", "energyOffer1_Tier1"), 200);
    const Json listed = *Post("getplayerdata", {{"token", token}}).Find("offers");
    // Other tests fire "starterPack" without dealing it, yet it does not appear here: the list
    // holds the operator's deal alone.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Find("offerId")->AsString(), "energyDeal");
    EXPECT_EQ(listed[0].Find("hardPrice")->AsInt(), 150);

    // The price is right and the offer is listed, so the refusal can only come from the missing
    // trigger.
    EXPECT_EQ(BuyForGold("energyDeal", "150").Find("id")->AsInt(), 4000) << "not fired yet";
    EXPECT_EQ(Trigger("energyDeal"), 1);
    EXPECT_NE(Trigger("energyDeal"), 1) << "a running offer does not fire again";
    EXPECT_NE(Trigger("noSuchOffer"), 1);

    // Both counts are read after the early refusals and before the attempt at price 1, so the
    // later differences cover that attempt too.
    const int64_t hard = Wallet("hard");
    const int64_t soft = Wallet("soft");
    EXPECT_EQ(BuyForGold("energyDeal", "1").Find("id")->AsInt(), 4000) << "a price of the client's own";
    const Json bought = BuyForGold("energyDeal", "150");
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    EXPECT_EQ(Wallet("hard"), hard - 150);
    EXPECT_EQ(Wallet("soft"), soft + 3000);
    // Two rewards are announced, of which the 3000 soft above is the one checked in the wallet.
    EXPECT_EQ(bought.Find("rewards")->size(), 2u);

    EXPECT_EQ(BuyForGold("energyDeal", "150").Find("id")->AsInt(), 4000) << "its stock of one is sold";
    EXPECT_EQ(BuyForGold("energyDeal", "0").Find("id")->AsInt(), 4000) << "no free claim";
    // The difference is still one price of 150: neither of the two refused attempts took gold.
    EXPECT_EQ(Wallet("hard"), hard - 150);
}

TEST_F(ServerOffersTest, AStartUpRecordWithALongHistoryKeepsItsLatestEntriesAndAnUnknownOfferIsRefused) {
    // Every start-up while an offer runs adds an entry; a player who restarts often sends a long history.
    std::string history;
    // The end times fall from 7000 for the first entry to 6931 for the seventieth, so each entry
    // can be told apart by its number.
    for (int i = 0; i < 70; ++i)
        history += (i ? "," : "") + std::string(R"({"oId":"energyDeal","endTime":)") + std::to_string(7000 - i) + "}";
    // The argument is the JSON text of the offers array, quotes included, while the same long
    // history is sent on each call.
    const auto update = [&](const char* offers) {
        const std::string record = R"({"p":"","offers":)" + std::string(offers) + R"(,"history":[)" + history + "]}";
        return Post("updateofferstartup", {{"token", token}, {"newData", record}}).Find("id")->AsInt();
    };
    ASSERT_EQ(update("[]"), 1);
    const Json kept = *Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("offerStartUpData");
    ASSERT_EQ(kept.Find("history")->size(), 64u);
    // Of 70 entries 64 stay, so the first six go: entry 6 with 7000 - 6 = 6994 is now at the
    // front, and entry 69 with 6931 is at the back. Latest means last in the list, not the highest
    // end time.
    EXPECT_EQ((*kept.Find("history"))[0].Find("endTime")->AsInt(), 6994);
    EXPECT_EQ((*kept.Find("history"))[63].Find("endTime")->AsInt(), 6931);
    EXPECT_EQ(update(R"(["noSuchOffer"])"), 4000);
}

TEST_F(ServerOffersTest, AnOfferDealtOnTheRunningEventWaitsForThatEventsTierAndOthersRunAtOnce) {
    // Deal has no field for the event, so this request is written out; both offers come from the
    // same row and differ in that field alone.
    ASSERT_EQ(ControlRequest(*server, "offer",
                             {{"id", "eventDeal"}, {"row", "eventHeroAshe"}, {"hours", "2"}, {"event", "on"}})
                  .status,
              200);
    ASSERT_EQ(Deal("plainDeal", "eventHeroAshe"), 200);
    const Json reply = Post("getplayerdata", {{"token", token}});
    ASSERT_TRUE(reply.Find("offers")) << reply.Dump();
    const Json& listed = *reply.Find("offers");
    ASSERT_EQ(listed.size(), 2u);
    // The test does not rely on the order of the list. The event's offer is found by its id, and
    // the comparison of addresses below then takes the other entry.
    const Json& onEvent = listed[0].Find("offerId")->AsString() == "eventDeal" ? listed[0] : listed[1];
    const Json& plain = &onEvent == &listed[0] ? listed[1] : listed[0];
    // An operator's offer runs at once, fired by its first trigger, and names its hero without the event.
    ASSERT_TRUE(plain.Find("triggers"));
    ASSERT_EQ(plain.Find("triggers")->size(), 2u);
    EXPECT_EQ((*plain.Find("triggers"))[0].Find("type")->AsString(), "immediate");
    // The trigger's parameter is a JSON text inside the reply's JSON, so it has to be parsed a
    // second time.
    const Json plainParameter = Json::Parse((*plain.Find("triggers"))[1].Find("x")->AsString());
    EXPECT_EQ(plainParameter.Find("heroId")->AsString(), "Ashe");
    EXPECT_EQ(plainParameter.Find("eventId")->AsString(), "");
    ASSERT_TRUE(onEvent.Find("triggers"));
    // There is no "immediate" trigger here, unlike in the plain offer, so this one has to wait for
    // the event's trigger.
    ASSERT_EQ(onEvent.Find("triggers")->size(), 1u);
    const Json& trigger = (*onEvent.Find("triggers"))[0];
    EXPECT_EQ(trigger.Find("type")->AsString(), "EventHeroPack");
    const Json parameter = Json::Parse(trigger.Find("x")->AsString());
    EXPECT_EQ(parameter.Find("heroId")->AsString(), "Ashe");
    EXPECT_EQ(parameter.Find("tier")->AsInt(), 5);
    // The event it names is one the player is shown, a solo event of the primary cycle running now.
    const std::string eventId = parameter.Find("eventId")->AsString();
    ASSERT_FALSE(eventId.empty());
    // The events come from the same reply as the offer, so the two are compared at one moment of
    // the server's clock.
    bool shown = false;
    for (const Json& event : reply.Find("eventCycles")->Find("primaryCycle")->Find("events")->items())
        shown = shown || event.Find("id")->AsString() == eventId;
    EXPECT_TRUE(shown) << eventId;
}

TEST_F(ServerOffersTest, ADealtOfferCarriesTheTriggersItsKindIsNamedByAndEndsWithItsDeal) {
    // The trigger an offer's kind reads its hero, district or faction from, after an immediate one; an offer of no
    // such kind runs at once without triggers. Each ends when its deal does, whatever its row's duration.
    const struct {
        const char* row;
        const char* trigger;
        const char* parameter;
    } cases[] = {
        {"upgradedHeroVex", "heroOffer", R"({"heroId":"Vex","location":"HolidayArena","purchaseLimit":1,"days":3})"},
        {"districtPackN_1_3", "UnlockedDistrict", R"({"world":1,"district":3,"difficulty":"Normal"})"},
        {"factionMonthPack", "FactionMonthEvent", "Dragons"},
        {"energyOffer1_Tier1", nullptr, nullptr},
    };
    for (const auto& each : cases) ASSERT_EQ(Deal(std::string("deal_") + each.row, each.row), 200) << each.row;
    const Json listed = *Post("getplayerdata", {{"token", token}}).Find("offers");
    ASSERT_EQ(listed.size(), std::size(cases));
    for (const auto& each : cases) {
        // Found by id, since the list's order is not promised. The pointer refers into "listed",
        // which outlives the loop.
        const Json* offer = nullptr;
        for (const Json& item : listed.items())
            if (item.Find("offerId")->AsString() == std::string("deal_") + each.row) offer = &item;
        ASSERT_TRUE(offer) << each.row;
        EXPECT_EQ(offer->Find("purchasableTillTimestamp")->AsInt(), offer->Find("triggerableEndTime")->AsInt());
        const Json* triggers = offer->Find("triggers");
        if (!each.trigger) {
            // A missing list and an empty one both count as no triggers.
            EXPECT_TRUE(!triggers || triggers->size() == 0) << each.row;
            continue;
        }
        ASSERT_TRUE(triggers && triggers->size() == 2) << each.row;
        EXPECT_EQ((*triggers)[0].Find("type")->AsString(), "immediate");
        EXPECT_EQ((*triggers)[1].Find("type")->AsString(), each.trigger);
        const std::string parameter = (*triggers)[1].Find("x")->AsString();
        // Parsing and dumping both sides makes the comparison ignore differences in spacing.
        // "Dragons" is not JSON and must match letter for letter.
        if (each.parameter[0] == '{')
            EXPECT_EQ(Json::Parse(parameter).Dump(), Json::Parse(each.parameter).Dump()) << each.row;
        else
            EXPECT_EQ(parameter, each.parameter);
    }
}

TEST_F(ServerOffersTest, AnOfferIsNotDealtOnTheEventWhenNoSoloEventRuns) {
    // The cycle's last day, after its last solo event.
    const int64_t cycle = EventCalendar::kCycleDays * EventCalendar::kDay;
    // The division rounds down to the current cycle's number, so adding one gives the start of the
    // next cycle, and half a day before that is the middle of the last day. At two and a half
    // cycles the quotient is 2, and the target is three cycles less half a day.
    const int64_t lastDay = (server->now() / cycle + 1) * cycle - EventCalendar::kDay / 2;
    ControlRequest(*server, "clock", {{"seconds", std::to_string(lastDay - server->now())}});
    // Checks the premise: if the calendar changed so that a solo event ran on this day, the
    // refusal below would prove nothing.
    ASSERT_TRUE(EventCalendar::SoloEventAt(server->now()).empty());
    EXPECT_EQ(ControlRequest(*server, "offer",
                             {{"id", "eventDeal"}, {"row", "eventHeroAshe"}, {"hours", "2"}, {"event", "on"}})
                  .status,
              400);
    const Json reply = Post("getplayerdata", {{"token", token}});
    const Json* listed = reply.Find("offers");
    EXPECT_TRUE(!listed || listed->size() == 0) << "refused, not dealt to run at once";
}

TEST_F(ServerOffersTest, AnOfferDealtAgainAfterItsWindowAndPauseRunsAnewWithItsStock) {
    ASSERT_EQ(Deal("energyDeal", "energyOffer1_Tier1"), 200);
    EXPECT_EQ(Trigger("energyDeal"), 1);
    ASSERT_EQ(BuyForGold("energyDeal", "150").Find("id")->AsInt(), 1);
    // Past the row's day of running, into its pause before it may fire again.
    server->AddSeconds(25 * 3600);
    // The id and row are the same as before, yet the new deal starts clean: neither the pause nor
    // the sold stock of the first one carries over.
    ASSERT_EQ(Deal("energyDeal", "energyOffer1_Tier1"), 200);
    EXPECT_EQ(Trigger("energyDeal"), 1) << "the operator's new offer fires";
    EXPECT_EQ(BuyForGold("energyDeal", "150").Find("id")->AsInt(), 1) << "with a stock of its own";
}

TEST_F(ServerOffersTest, AnOfferEndedByItsOperatorIsStillMarkedShownAndExpiredFromTheBuffer) {
    // The game records a shown dialog in its buffer, which may reach the server only at the next start, after the
    // operator has ended the deal: a refusal would hold back the whole buffer.
    ASSERT_EQ(Deal("shownDeal", "energyOffer1_Tier1"), 200);
    ASSERT_EQ(Trigger("shownDeal"), 1);
    // Dealing the same id again with zero hours is how the operator ends a running offer.
    ASSERT_EQ(
        ControlRequest(*server, "offer", {{"id", "shownDeal"}, {"row", "energyOffer1_Tier1"}, {"hours", "0"}}).status,
        200);
    // Both marks must be accepted for the ended offer, whereas the unknown id below is refused, so
    // the server still tells the two apart.
    for (const char* command : {"offershown", "offerexpired"})
        EXPECT_EQ(SendCommand(token, "b" + std::to_string(++batches), command, Fields({{"offerId", "shownDeal"}})), 1)
            << command;
    EXPECT_EQ(SendCommand(token, "b" + std::to_string(++batches), "offershown", Fields({{"offerId", "noSuchDeal"}})),
              4000)
        << "an offer the server never had";
    EXPECT_NE(Trigger("shownDeal"), 1) << "the ended deal does not fire again";
}

TEST_F(ServerOffersTest, AStoreOfferIsGrantedOnceForAReceiptOfItsOwnProduct) {
    // This offer comes from the server's own sheet and needs no deal, just its trigger.
    ASSERT_EQ(Trigger("starterPack"), 1);
    const int64_t hard = Wallet("hard");
    // The receipt is properly signed but for another product, which has an error id of its own,
    // 4052 instead of 4000.
    EXPECT_EQ(BuyAtStore("starterPack", "kelvo.gold1", "t0").Find("id")->AsInt(), 4052);
    EXPECT_EQ(BuyForGold("starterPack", "0").Find("id")->AsInt(), 4000) << "a store offer is not free";
    const Json bought = BuyAtStore("starterPack", "kelvo.starterpack", "t1");
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    EXPECT_EQ(Wallet("hard"), hard + 200);
    // The same transaction sent again is answered as a success, so a client that lost the first
    // reply can still show its rewards. The flag onlyShowRewards marks such an answer.
    const Json again = BuyAtStore("starterPack", "kelvo.starterpack", "t1");
    EXPECT_EQ(again.Find("id")->AsInt(), 1);
    EXPECT_TRUE(again.Find("onlyShowRewards")->AsBool());
    EXPECT_EQ(Wallet("hard"), hard + 200) << "a resent receipt grants nothing";
}

TEST_F(ServerOffersTest, AnOfferWhoseRewardsCannotBeGrantedKeepsTheGoldAndTheReceipt) {
    // Experience for a hero the player lacks cannot be granted.
    const std::string ungrantable = R"([{"type":3,"amount":50,"param":"Nobody"},{"type":1,"amount":10,"param":""}])";
    EditCell("OfferConfig", "energyOffer1_Tier1", "rewards", ungrantable);
    // This row is fired directly and not through a deal, so its team level is lowered to one that
    // a new player has.
    EditCell("OfferConfig", "energyOffer1_Tier1", "minTeamLevel", "1");
    EditCell("OfferConfig", "starterPack", "rewards", ungrantable);
    ASSERT_EQ(Trigger("energyOffer1_Tier1"), 1);
    ASSERT_EQ(Trigger("starterPack"), 1);
    const int64_t hard = Wallet("hard");
    const int64_t soft = Wallet("soft");
    EXPECT_EQ(BuyForGold("energyOffer1_Tier1", "150").Find("id")->AsInt(), 4000);
    EXPECT_EQ(BuyAtStore("starterPack", "kelvo.starterpack", "t1").Find("id")->AsInt(), 4000);
    EXPECT_EQ(Wallet("hard"), hard) << "no rewards, no gold taken";
    EXPECT_EQ(Wallet("soft"), soft);

    EditCell("OfferConfig", "starterPack", "rewards", R"([{"type":6,"amount":300,"param":""}])");
    // The transaction is again "t1". Had the refused attempt used it up, this call would grant
    // nothing and set onlyShowRewards.
    const Json bought = BuyAtStore("starterPack", "kelvo.starterpack", "t1");
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    EXPECT_FALSE(bought.Find("onlyShowRewards")->AsBool()) << "the refused purchase left its receipt unused";
    EXPECT_EQ(Wallet("hard"), hard + 300);
}

TEST_F(ServerOffersTest, AReceiptIsGrantedForADealtOfferThatHasEndedAndForAPriceVariantOfItsProduct) {
    ASSERT_EQ(Deal("storeDeal", "goldOffer1_Tier1"), 200);
    // Three hours are one more than the deal's two, so the offer is over. It was never triggered
    // either, and the receipt is still honoured.
    server->AddSeconds(3 * 3600);
    const int64_t hard = Wallet("hard");
    EXPECT_EQ(BuyForGold("storeDeal", "0").Find("id")->AsInt(), 4000) << "gold buys no ended offer";
    const Json late = BuyAtStore("storeDeal", "kelvo.goldoffer1_tier1", "t1");
    ASSERT_EQ(late.Find("id")->AsInt(), 1) << "paid while it ran: " << late.Dump();
    EXPECT_EQ(Wallet("hard"), hard + 1000);

    // The variant is a copy of the product's row under a longer name. The later
    // "kelvo.starterpack2" also begins with the product's name but is refused, so a shared
    // beginning alone is not enough.
    AddRow("InAppsConfig", "kelvo.starterpack", {{"name", "kelvo.starterpack.sale"}});
    ASSERT_EQ(Trigger("starterPack"), 1);
    EXPECT_EQ(BuyAtStore("starterPack", "kelvo.starterpack.sale", "t2").Find("id")->AsInt(), 1);
    EXPECT_EQ(BuyAtStore("starterPack", "kelvo.starterpack2", "t3").Find("id")->AsInt(), 4052);
    // Adds up the 1000 from the ended deal and the 200 from the starter pack; the refused receipt
    // added nothing.
    EXPECT_EQ(Wallet("hard"), hard + 1200);
}

TEST_F(ServerOffersTest, OnlyTheCurrentTierOfASetFiresAndSellsAndNotWhileAnotherTierRests) {
    EditCell("OfferConfig", "energyOffer1_Tier1", "minTeamLevel", "1");
    // Only the id, the tier and the price change. The copy keeps the group and base id of tier 1,
    // which makes the two rows tiers of one set.
    AddRow("OfferConfig", "energyOffer1_Tier1", {{"ID", "energyOffer1_Tier2"}, {"tier", "2"}, {"goldPrice", "200"}});
    EXPECT_NE(Trigger("energyOffer1_Tier2"), 1) << "the group is at tier 1";
    ASSERT_EQ(Trigger("energyOffer1_Tier1"), 1);
    ASSERT_EQ(BuyForGold("energyOffer1_Tier1", "150").Find("id")->AsInt(), 1);
    EXPECT_NE(Trigger("energyOffer1_Tier2"), 1) << "tier 1 rests, bought out";
    // Past tier 1's pause of three days from its trigger.
    server->AddSeconds(73 * 3600);
    EXPECT_NE(Trigger("energyOffer1_Tier1"), 1) << "the group has reached tier 2";
    ASSERT_EQ(Trigger("energyOffer1_Tier2"), 1);
    // Read after tier 1 has been paid for, so the difference below is the price of tier 2 alone.
    const int64_t hard = Wallet("hard");
    EXPECT_EQ(BuyForGold("energyOffer1_Tier2", "200").Find("id")->AsInt(), 1);
    EXPECT_EQ(Wallet("hard"), hard - 200);
}

TEST_F(ServerOffersTest, TheFirstPurchaseBonusIsClaimedFreeOnceAfterAStorePurchase) {
    // The copy gets a base id and group of its own, which keeps it apart from the row it came
    // from, and a stock limit of 0, so that the single claim cannot be explained by a stock of
    // one.
    AddRow("OfferConfig", "firstInAppPack",
           {{"ID", "bonus"},
            {"baseId", "bonus"},
            {"group", "bonus"},
            {"type", "FirstInAppPack"},
            {"storeId", ""},
            {"minTeamLevel", "1"},
            {"stockLimit", "0"}});
    // The bonus can fire before anything is bought; it is the claim that waits for a store
    // purchase.
    ASSERT_EQ(Trigger("bonus"), 1);
    ASSERT_EQ(Trigger("starterPack"), 1);
    const int64_t hard = Wallet("hard");
    EXPECT_EQ(BuyForGold("bonus", "0").Find("id")->AsInt(), 4000) << "nothing bought at the store yet";
    ASSERT_EQ(BuyAtStore("starterPack", "kelvo.starterpack", "t1").Find("id")->AsInt(), 1);
    EXPECT_EQ(BuyForGold("bonus", "5").Find("id")->AsInt(), 4000) << "the bonus costs nothing";
    const Json claimed = BuyForGold("bonus", "0");
    ASSERT_EQ(claimed.Find("id")->AsInt(), 1) << claimed.Dump();
    EXPECT_EQ(BuyForGold("bonus", "0").Find("id")->AsInt(), 4000) << "once, whatever its stock";
    EXPECT_EQ(Wallet("hard"), hard + 200 + 150) << "the starter pack's gold and the bonus's, once";
}

}  // namespace
}  // namespace Kelvo::Local
