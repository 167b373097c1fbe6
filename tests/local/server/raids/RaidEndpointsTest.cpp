/*
 * Runs raids from dealing to claim against a live server and checks its own reckoning of time,
 * power, prices and daily limits. A test usually prepares sections in a local copy of the player
 * data, writes them straight to the database, sends commands or posts, and then reads the player
 * data again to see what the server stored. The local copy is shared by the fixture's helpers and
 * goes stale when the server changes something, so it has to be read again before a section the
 * server has changed is stored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/records/progression/RaidDataRaw.h"
#include "local/server/players/PlayerSections.h"

namespace RaidEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;
using Kelvo::DatabasePlayerData;
using Kelvo::RaidRaw;
using Kelvo::RaidStatus;

// A new player owns the two starting heroes, so every raid dealt has a slot for one or both of them; the tests send
// Gray alone, so the fixture opens each raid's one slot to anyone.
class RaidEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
        // Noon of the next day, so that no raid of the tests runs over a midnight.
        server->AddSeconds(86400 - server->now() % 86400 + 43200);
        PlayerData();  // stores the starting sections; the raids are dealt at the next read
        data = PlayerData();
        ASSERT_FALSE(data->raidsData->raids.empty());
        for (const auto& raid : data->raidsData->raids) ASSERT_LE(raid->heroSlots.size(), 2u) << raid->raidId;
        OpenOneSlot();
    }
    // Works on the local copy and stores it. Raids dealt later bring their own slots, so a test
    // that refreshes them has to read the data and call this again.
    void OpenOneSlot() {
        for (const auto& raid : data->raidsData->raids) {
            raid->heroSlots.resize(1);
            raid->heroSlots.front()->slotType = "any";
        }
        Store("raidsData", *data->raidsData);
    }
    // Gives a fresh snapshot and leaves the fixture's copy alone; a caller that wants the copy
    // renewed assigns the result to it.
    Engine::Ref<DatabasePlayerData> PlayerData() {
        Json reply = Post("getplayerdata", {{"token", token}});
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
        return Engine::JsonSerializer::Read<Engine::Ref<DatabasePlayerData>>(*reply.Find("playerData"));
    }
    // Replaces a whole section in the database file, past the server's commands and their checks.
    // Whatever the record holds wins, so storing a copy read before a raid started would undo the
    // start.
    template <class T>
    void Store(const std::string& key, const T& record) {
        GameDatabase database(file);
        PlayerSections::Write(database, data->playerId, key, Engine::JsonSerializer::Write(record));
    }
    void SetWallet(int32_t hard, int32_t stimpacks) {
        data->wallet->hard = hard;
        data->wallet->raidStimpacks = stimpacks;
        Store("wallet", *data->wallet);
    }
    /// Gray grows far past the raids dealt for him, so that the server's own reckoning of his power wins them.
    void MakeGrayStrong() {
        data->heroes->heroes["Gray"]->SetLevel(40);
        Store("heroes", *data->heroes);
    }
    // Posts a start time of 0, which the server is expected to ignore. Several tests drop the
    // returned code and judge the start by the stored raid instead.
    int64_t Start(const RaidRaw& raid, const std::string& heroes, const std::string& bufferId) {
        return SendCommand(token, bufferId, "startraid",
                           Fields({{"raidId", raid.raidId}, {"heroes", heroes}, {"startTime", "0"}}));
    }
    // Without a cost the field is left out, which makes it a plain claim at the raid's end; with
    // one it is a rush.
    Json Finish(const RaidRaw& raid, const std::string& cost = "") {
        Engine::HttpFields form{{"token", token}, {"raidId", raid.raidId}};
        if (!cost.empty()) form.emplace_back("cost", cost);
        return Post("finishraid", form);
    }
    // Renews the fixture's copy and returns a reference into it. The next renewal may end that
    // record's life, so tests copy a raid they need for longer.
    const RaidRaw& Stored(const std::string& raidId) {
        data = PlayerData();
        for (const auto& raid : data->raidsData->raids)
            if (raid->raidId == raidId) return *raid;
        throw std::runtime_error("no raid " + raidId);
    }

    std::string token;
    Engine::Ref<DatabasePlayerData> data;
};

TEST_F(RaidEndpointsTest, ARaidStartsOnTheServersClockWithFreeHeroesThatFitItsSlots) {
    const RaidRaw raid = *data->raidsData->raids.front();
    EXPECT_EQ(data->raidsData->raids.size(), 4u) << "three and one for the first of the levels";
    EXPECT_GT(raid.requiredPower, 0);
    // A finish time of 0 marks a raid that has not begun, so each refused start is checked by it.
    Start(raid, R"(["Frost"])", "b1");
    EXPECT_EQ(Stored(raid.raidId).finishTime, 0) << "a hero the player does not own";
    Start(raid, R"(["Gray","Gray"])", "b2");
    EXPECT_EQ(Stored(raid.raidId).finishTime, 0) << "more heroes than slots";
    // Read before the start, so the bound holds even if the clock moves on between the two calls.
    // The duration is in hours: 2 gives at least before + 7200.
    const int64_t before = server->now();
    Start(raid, R"(["Gray"])", "b3");
    const RaidRaw& started = Stored(raid.raidId);
    EXPECT_GE(started.finishTime, before + static_cast<int64_t>(raid.duration * 3600)) << "not the posted start";
    EXPECT_EQ(started.heroSlots[0]->lockedHero, "Gray");
    EXPECT_EQ(data->heroes->heroes["Gray"]->raidStatus, RaidStatus::OnRaid);
    const RaidRaw other = *data->raidsData->raids[1];
    Start(other, R"(["Gray"])", "b4");
    EXPECT_EQ(Stored(other.raidId).finishTime, 0) << "a hero away on a raid goes on no other";
}

TEST_F(RaidEndpointsTest, ARushPaysTheServersPriceAndARaidPaysOnce) {
    SetWallet(100, 0);
    MakeGrayStrong();
    const RaidRaw raid = *data->raidsData->raids.front();
    Start(raid, R"(["Gray"])", "b1");
    // A gold for each ten minutes left: the table's step of 10 minutes at 100 hundredths of a gold.
    const int32_t price = static_cast<int32_t>(raid.duration * 6);
    EXPECT_NE(Finish(raid).Find("id")->AsInt(), 1) << "before its end only for the rush price";
    EXPECT_NE(Finish(raid, "1").Find("id")->AsInt(), 1) << "a rush costs more than one gold";
    // Two below is refused here, while the next test has one below accepted: the allowance is a
    // single gold.
    EXPECT_NE(Finish(raid, std::to_string(price - 2)).Find("id")->AsInt(), 1) << "below the price";
    const Json rushed = Finish(raid, std::to_string(price));
    ASSERT_EQ(rushed.Find("id")->AsInt(), 1) << rushed.Dump();
    EXPECT_TRUE(rushed.Find("success")->AsBool()) << "the team is far stronger than asked";
    EXPECT_FALSE(rushed.Find("rewards")->size() == 0);
    // Still the balance from before the claim, because the local copy has not been read again
    // since. Stored() below renews it, so this line has to come first.
    const int32_t soft = data->wallet->soft;
    int32_t hardReward = 0;
    // Gold won goes into the same balance the rush is paid from. With a price of 12 and 5 gold
    // won, 100 becomes 93.
    for (const auto& reward : raid.rewards)
        if (reward->type == Kelvo::RewardType::Hard) hardReward += reward->amount;
    const RaidRaw& claimed = Stored(raid.raidId);
    EXPECT_TRUE(claimed.isClaimed);
    EXPECT_EQ(data->wallet->hard, 100 - price + hardReward) << "the price paid, the long raids' gold won";
    EXPECT_EQ(data->wallet->soft, soft + raid.rewards.front()->amount) << "the raid's soft currency";
    EXPECT_EQ(data->heroes->heroes["Gray"]->raidStatus, RaidStatus::Used);
    // Offers the full price again, so the claimed state is what refuses it; the balance below
    // shows that nothing more was taken or paid.
    EXPECT_NE(Finish(raid, std::to_string(price)).Find("id")->AsInt(), 1) << "a claimed raid pays no more";
    EXPECT_EQ(PlayerData()->wallet->hard, 100 - price + hardReward);
    EXPECT_EQ(PlayerData()->analyticsData->completedRaidCount, 1) << "counted once";
}

// The device counts a raid from its own tap, and the start reaches the server with a later request: a rush at once
// pays the price of a raid a few seconds shorter, a step below the server's at a step's edge.
TEST_F(RaidEndpointsTest, ARushAtOnceAfterTheStartPaysThePriceTheDeviceShowed) {
    SetWallet(100, 0);
    MakeGrayStrong();
    const RaidRaw raid = *data->raidsData->raids.front();
    Start(raid, R"(["Gray"])", "b1");
    const int32_t shown = static_cast<int32_t>(raid.duration * 6) - 1;
    const Json rushed = Finish(raid, std::to_string(shown));
    ASSERT_EQ(rushed.Find("id")->AsInt(), 1) << rushed.Dump();
    int32_t hardReward = 0;
    for (const auto& reward : raid.rewards)
        if (reward->type == Kelvo::RewardType::Hard) hardReward += reward->amount;
    EXPECT_EQ(PlayerData()->wallet->hard, 100 - shown + hardReward) << "the price the device took";
}

TEST_F(RaidEndpointsTest, ARaidWhoseRewardsCannotBeGrantedStaysUnclaimedWithItsRushUnpaid) {
    SetWallet(100, 0);
    MakeGrayStrong();
    const RaidRaw raid = *data->raidsData->raids.front();
    Start(raid, R"(["Gray"])", "b1");
    // The start has changed the raid on the server. Without this read, storing the raids below
    // would write them back as not begun.
    data = PlayerData();
    auto unpayable = Engine::New<Kelvo::DatabaseReward>();
    unpayable->type = Kelvo::RewardType::HeroExperience;
    unpayable->param = "Nobody";
    unpayable->amount = 10;
    // Added last, behind rewards that could be paid, so that a server granting them one by one
    // would already have changed the wallet.
    data->raidsData->raids.front()->rewards.push_back(unpayable);
    Store("raidsData", *data->raidsData);
    const int32_t soft = data->wallet->soft;
    // The full price is offered, which leaves the reward as the reason for the refusal.
    const Json refused = Finish(raid, std::to_string(static_cast<int32_t>(raid.duration * 6)));
    EXPECT_NE(refused.Find("id")->AsInt(), 1) << refused.Dump();
    const RaidRaw& kept = Stored(raid.raidId);
    EXPECT_FALSE(kept.isClaimed) << "the raid can still be claimed";
    EXPECT_EQ(data->wallet->hard, 100) << "the rush is not paid";
    EXPECT_EQ(data->wallet->soft, soft) << "no part of the rewards is granted";
    EXPECT_EQ(data->heroes->heroes["Gray"]->raidStatus, RaidStatus::OnRaid);
    EXPECT_TRUE(!data->analyticsData || data->analyticsData->completedRaidCount == 0) << "not counted";
}

// Each won raid offers a card of its hero and its bucks once more for an ad, within the table's two a day of each.
TEST_F(RaidEndpointsTest, AWonRaidOffersItsHeroCardAndItsBucksOnceMoreForAnAdWithinTheDaysLimits) {
    // Gold for three rushes, and stimpacks to motivate Gray between rounds at five each.
    SetWallet(200, 15);
    MakeGrayStrong();
    const auto heroCard = [this](const std::string& bufferId, const std::string& amount) {
        return SendCommand(token, bufferId, "watchheroadreward", Fields({{"heroName", "Gray"}, {"amount", amount}}));
    };
    const auto doubleBucks = [this](const std::string& bufferId, const std::string& amount) {
        return SendCommand(token, bufferId, "watchcurrencyadreward",
                           Fields({{"currency", "Soft"}, {"amount", amount}, {"source", "Raid_Double_Bucks"}}));
    };
    // Rounds 0 and 1 take the day's two offers of each kind; round 2 checks the limit and stops.
    for (int round = 0; round < 3; ++round) {
        const std::string n = std::to_string(round);
        // Takes the first raid not begun yet. This relies on the data being renewed at the end of
        // each round, and needs a raid left for each of the three rounds.
        const RaidRaw raid = **std::find_if(data->raidsData->raids.begin(), data->raidsData->raids.end(),
                                            [](const auto& each) { return each->finishTime == 0; });
        Start(raid, R"(["Gray"])", "start-" + n);
        // Rushed, so that the day does not turn meanwhile.
        const Json finished = Finish(raid, std::to_string(static_cast<int32_t>(raid.duration * 6)));
        ASSERT_EQ(finished.Find("id")->AsInt(), 1) << finished.Dump();
        ASSERT_TRUE(finished.Find("success")->AsBool()) << finished.Dump();
        const Json* offered = finished.Find("watchAdReward");
        data = PlayerData();
        // Both balances are read after the claim, so the raid's own rewards are in them and only
        // the ads can add more. Without a cards section Gray counts as having none.
        const int32_t cards = data->cards ? data->cards->cards["Gray"] : 0;
        const int32_t soft = data->wallet->soft;
        if (round == 2) {
            EXPECT_TRUE(offered->IsNull()) << "two hero cards a day";
            EXPECT_NE(doubleBucks("bucks-" + n, std::to_string(raid.rewards.front()->amount)), 1) << "two a day";
            EXPECT_EQ(PlayerData()->wallet->soft, soft);
            break;
        }
        ASSERT_FALSE(offered->IsNull());
        EXPECT_EQ(offered->Find("param")->AsString(), "Gray");
        const int64_t amount = offered->Find("amount")->AsInt();
        // The wrong amount goes first, which shows that a refused try does not use up the offer.
        // Each try has an id of its own, so the third is a new claim and not a resend of the
        // second.
        EXPECT_NE(heroCard("card-" + n + "a", std::to_string(amount + 1)), 1) << "not the offered amount";
        EXPECT_EQ(heroCard("card-" + n + "b", std::to_string(amount)), 1);
        EXPECT_NE(heroCard("card-" + n + "c", std::to_string(amount)), 1) << "once";
        EXPECT_EQ(PlayerData()->cards->cards["Gray"], cards + amount);
        const int32_t bucks = raid.rewards.front()->amount;
        EXPECT_NE(doubleBucks("bucks-" + n + "a", std::to_string(bucks * 2)), 1) << "once more, not twice more";
        EXPECT_EQ(doubleBucks("bucks-" + n + "b", std::to_string(bucks)), 1);
        EXPECT_NE(doubleBucks("bucks-" + n + "c", std::to_string(bucks)), 1) << "once";
        data = PlayerData();
        EXPECT_EQ(data->wallet->soft, soft + bucks);
        // Gray is used after a claim and could not start the next round's raid without this.
        SendCommand(token, "motivate-" + n, "motivatehero",
                    Fields({{"heroId", "Gray"}, {"price", "0"}, {"stimpackPrice", "5"}}));
        data = PlayerData();
    }
}

TEST_F(RaidEndpointsTest, AWeakTeamFailsAndAUsedHeroIsMotivatedForTheServersPrice) {
    SetWallet(100, 5);
    // The raid asks far more than Gray brings; the power the game posts for him decides nothing.
    data->raidsData->raids.front()->requiredPower = 1000000;
    Store("raidsData", *data->raidsData);
    SendCommand(token, "b0", "cacheheropower", Fields({{"heroId", "Gray"}, {"power", "99000000"}, {"oldPower", "1"}}));
    const RaidRaw raid = *data->raidsData->raids.front();
    Start(raid, R"(["Gray"])", "b1");
    // One second past the end, so the claim needs no rush price.
    server->AddSeconds(static_cast<int64_t>(raid.duration * 3600) + 1);
    const Json finished = Finish(raid);
    // A lost raid is still a claim that succeeds: the code is 1, with success false and no
    // rewards.
    ASSERT_EQ(finished.Find("id")->AsInt(), 1) << finished.Dump();
    EXPECT_FALSE(finished.Find("success")->AsBool()) << "no power against the requirement";
    EXPECT_TRUE(finished.Find("rewards")->size() == 0);
    SendCommand(token, "b2", "motivatehero", Fields({{"heroId", "Gray"}, {"price", "10"}, {"stimpackPrice", "0"}}));
    EXPECT_EQ(PlayerData()->heroes->heroes["Gray"]->raidStatus, RaidStatus::Used) << "VIP 0 motivates none for gold";
    SendCommand(token, "b3", "motivatehero", Fields({{"heroId", "Gray"}, {"price", "0"}, {"stimpackPrice", "1"}}));
    data = PlayerData();
    EXPECT_EQ(data->heroes->heroes["Gray"]->raidStatus, RaidStatus::None);
    EXPECT_EQ(data->wallet->raidStimpacks, 0) << "the server's five packs, not the posted one";
    EXPECT_EQ(data->wallet->hard, 100);
}

TEST_F(RaidEndpointsTest, OnlyTheFactionMonthsNewHeroesGoAgainForNothing) {
    // With an empty wallet a hero can only be freed if the server charges nothing.
    SetWallet(0, 0);
    Json cycles = Post("getplayerdata", {{"token", token}});
    const Json& month = *cycles.Find("eventCycles")->Find("primaryCycle")->Find("newHeroes");
    ASSERT_GT(month.size(), 0u) << cycles.Find("eventCycles")->Dump();
    const std::string monthHero = month[0].AsString();
    data = PlayerData();
    // Both heroes are put in the used state, so that the event month is what tells them apart. A
    // hero without a record gets one, and an unlock time of 0 is raised to 1 while a later one is
    // kept.
    for (const std::string& id : {monthHero, std::string("Gray")}) {
        auto& hero = data->heroes->heroes[id];
        if (!hero) hero = Engine::New<Kelvo::HeroDataRaw>();
        hero->unlockTime = std::max<int64_t>(hero->unlockTime, 1);
        hero->raidStatus = RaidStatus::Used;
    }
    Store("heroes", *data->heroes);
    const auto free = [](const std::string& id) {
        return Fields({{"heroId", id}, {"price", "0"}, {"stimpackPrice", "0"}});
    };
    SendCommand(token, "m1", "motivatehero", free("Gray"));
    SendCommand(token, "m2", "motivatehero", free(monthHero));
    data = PlayerData();
    EXPECT_EQ(data->heroes->heroes["Gray"]->raidStatus, RaidStatus::Used) << "no event hero";
    EXPECT_EQ(data->heroes->heroes[monthHero]->raidStatus, RaidStatus::None) << monthHero;
}

// The game frees a month's new hero at the claim of a raid begun today, and the server's record must agree.
TEST_F(RaidEndpointsTest, AClaimedRaidLeavesTheMonthsNewHeroFreeAndAnyOtherHeroUsed) {
    Json cycles = Post("getplayerdata", {{"token", token}});
    const std::string monthHero = (*cycles.Find("eventCycles")->Find("primaryCycle")->Find("newHeroes"))[0].AsString();
    data = PlayerData();
    auto& hero = data->heroes->heroes[monthHero];
    if (!hero) hero = Engine::New<Kelvo::HeroDataRaw>();
    hero->unlockTime = std::max<int64_t>(hero->unlockTime, 1);
    Store("heroes", *data->heroes);
    // Two raids of the day, one for each hero, ended a second ago.
    const std::vector<std::string> team{monthHero, "Gray"};
    // Writes the raids as already run instead of starting them. Locked hero, finish time and hero
    // status change together, which is why both sections are stored before the claims.
    for (size_t i = 0; i < team.size(); ++i) {
        RaidRaw& raid = *data->raidsData->raids[i];
        raid.heroSlots.front()->slotType = "any";
        raid.heroSlots.front()->lockedHero = team[i];
        raid.finishTime = server->now() - 1;
        data->heroes->heroes[team[i]]->raidStatus = RaidStatus::OnRaid;
    }
    Store("raidsData", *data->raidsData);
    Store("heroes", *data->heroes);
    // Both claims have to be accepted; whether the raids were won is not checked, since the
    // heroes' state afterwards is the subject.
    for (size_t i = 0; i < team.size(); ++i)
        ASSERT_EQ(Finish(*data->raidsData->raids[i]).Find("id")->AsInt(), 1) << team[i];
    data = PlayerData();
    EXPECT_EQ(data->heroes->heroes[monthHero]->raidStatus, RaidStatus::None) << monthHero << " raids without limits";
    EXPECT_EQ(data->heroes->heroes["Gray"]->raidStatus, RaidStatus::Used);
}

TEST_F(RaidEndpointsTest, RefreshesCostTheListsPricesWithinTheVipAllowanceAndTheNextDayStartsOver) {
    SetWallet(100, 0);
    Kelvo::VipDataRaw vip;
    vip.points = 17000;  // VIP 10: two refreshes a day
    Store("vipData", vip);
    const auto refresh = [this](const std::string& cost) {
        return Post("refreshraids", {{"token", token}, {"cost", cost}});
    };
    EXPECT_NE(refresh("5").Find("id")->AsInt(), 1) << "not the price";
    const Json first = refresh("10");
    ASSERT_EQ(first.Find("id")->AsInt(), 1) << first.Dump();
    const auto dealt = Engine::JsonSerializer::Read<Engine::Ref<Kelvo::RaidDataRaw>>(*first.Find("raidsData"));
    EXPECT_NE(dealt->raids.front()->raidId, data->raidsData->raids.front()->raidId) << "new raids";
    EXPECT_EQ(refresh("20").Find("id")->AsInt(), 1);
    // Prices run 10, 20, 40. The third is refused although the wallet still holds 70, so it is the
    // allowance that stops it.
    EXPECT_NE(refresh("40").Find("id")->AsInt(), 1) << "the allowance is spent";
    // Has to come before OpenOneSlot(), which would otherwise store the raids from before the
    // refreshes.
    data = PlayerData();
    EXPECT_EQ(data->wallet->hard, 70);
    EXPECT_EQ(data->raidsData->resetsPurchased, 2);
    OpenOneSlot();

    const RaidRaw raid = *data->raidsData->raids.front();
    MakeGrayStrong();
    Start(raid, R"(["Gray"])", "b1");
    server->AddSeconds(static_cast<int64_t>(raid.duration * 3600) + 1);
    ASSERT_EQ(Finish(raid).Find("id")->AsInt(), 1);
    // A full day on, the date has changed whatever the hour of the claim.
    server->AddSeconds(86400);
    data = PlayerData();
    EXPECT_EQ(data->raidsData->resetsPurchased, 0);
    EXPECT_EQ(data->heroes->heroes["Gray"]->raidStatus, RaidStatus::None) << "a new day frees the used heroes";
    for (const auto& dealtToday : data->raidsData->raids) EXPECT_NE(dealtToday->raidId, raid.raidId);
}

// The list's third price is reached only with a VIP allowance of three refreshes a day.
TEST_F(RaidEndpointsTest, AThirdRefreshCostsTheListsThirdPrice) {
    SetWallet(100, 0);
    Kelvo::VipDataRaw vip;
    vip.points = 53000;  // VIP 15: three refreshes a day
    Store("vipData", vip);
    const auto refresh = [this](const std::string& cost) {
        return Post("refreshraids", {{"token", token}, {"cost", cost}}).Find("id")->AsInt();
    };
    EXPECT_EQ(refresh("10"), 1);
    EXPECT_EQ(refresh("20"), 1);
    // A refused price costs no refresh: the 40 that follows is still taken as the third, and 100 -
    // 10 - 20 - 40 leaves 30.
    EXPECT_NE(refresh("20"), 1) << "not the third price";
    EXPECT_EQ(refresh("40"), 1);
    EXPECT_NE(refresh("40"), 1) << "the allowance is spent";
    EXPECT_EQ(PlayerData()->wallet->hard, 30);
}

}  // namespace RaidEndpointTests
