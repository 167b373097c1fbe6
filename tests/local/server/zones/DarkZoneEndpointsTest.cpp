/*
 * Plays the dark zone's ladder, its stage claims, quick wins, refreshes, store and ads through the
 * local server's requests. A test usually fetches the player's data, changes a section in its own
 * copy, stores that copy in the database file and then sends the request under test. Reading the
 * data again shows what the server charged, paid or left alone. Create must succeed before End is
 * accepted, and one start allows one end. The last tests run the developers' requests on a server
 * with the operators' controls off and then on.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/store/BlackMarketConstants.h"
#include "game/model/zones/DarkZoneRules.h"
#include "local/server/config/ServerTables.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace DarkZoneEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;
using Kelvo::DarkZoneDataRaw;
using Kelvo::DatabasePlayerData;

/// A new player in the dark zone that the server dealt, playing with Gray, the starting hero of the first stage's
/// class.
class DarkZoneEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("dora");
        // The campaign mission that opens the mode is won.
        ASSERT_EQ(ControlRequest(*server, "win", {{"from", "1"}, {"to", "16"}}).status, 200);
    }
    // Each call fetches and parses the data afresh. A zone or wallet held by a test is therefore a
    // snapshot: changes made to it reach the server only through Store, and storing an old one
    // puts the old state back.
    Engine::Ref<DatabasePlayerData> PlayerData() {
        Json reply = Post("getplayerdata", {{"token", token}});
        return Engine::JsonSerializer::Read<Engine::Ref<DatabasePlayerData>>(*reply.Find("playerData"));
    }
    // Stage and mission are indexes from 0. The result is the reply's id, 1 for an accepted start
    // and 4000 for a refused one.
    int64_t Create(int stage, int mission, const std::string& heroes = R"(["Gray"])") {
        return Post("createdarkzonegame", {{"token", token},
                                           {"stageIndex", std::to_string(stage)},
                                           {"missionIndex", std::to_string(mission)},
                                           {"heroIds", heroes}})
            .Find("id")
            ->AsInt();
    }
    Json End(int stage, int mission, const std::string& won = "True") {
        return Post("enddarkzonegame", {{"token", token},
                                        {"stageIndex", std::to_string(stage)},
                                        {"missionIndex", std::to_string(mission)},
                                        {"isWin", won},
                                        {"requestNewData", "False"},
                                        {"introducedEnemies", "[]"},
                                        {"heroes", "{}"},
                                        {"heroId", "Gray"}});
    }
    // The counter gives every command a new id, b1, b2 and so on. Repeated purchases with equal
    // fields thus count as separate commands and not as retries of the first.
    int64_t Command(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields) {
        return SendCommand(token, "b" + std::to_string(++batches), name, Fields(fields));
    }
    // Writes the section as given and merges nothing, so a caller that wants to keep the other
    // fields must pass the full record. The player's id is fetched first, which completes that
    // request before the database is opened here.
    void Store(const std::string& section, const Json& json) {
        const std::string playerId = PlayerData()->playerId;
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, section, json);
    }
    int UsedStamina() { return PlayerData()->heroes->heroes.at("Gray")->usedDarkZoneStamina; }
    /// A hero of the roster that fits; the empty id when none does.
    std::string RosterHero(const std::function<bool(const Kelvo::HeroesConfigRow&)>& fits) {
        GameDatabase database(file);
        const auto config = ServerTables(database).Get<Kelvo::HeroesConfig>("HeroesConfig");
        for (const auto& row : config->rows)
            if (row->heroId() != "Gray" && fits(*row)) return row->heroId();
        return "";
    }
    // An id that is not in the roster gives an empty class.
    std::string HeroClass(const std::string& id) {
        GameDatabase database(file);
        const auto row = ServerTables(database).Get<Kelvo::HeroesConfig>("HeroesConfig")->GetRow(id);
        return row ? row->heroType() : "";
    }
    /// Gives the player a hero record, unlocked unless told otherwise.
    void GiveHero(const std::string& id, int32_t power, bool unlocked = true) {
        // The whole section is loaded and stored again, so the player's other heroes stay; a
        // record already present under this id is replaced by a new one.
        auto heroes = PlayerData()->heroes;
        auto hero = Kelvo::HeroDataRaw::CreateNewData();
        hero->power = power;
        hero->unlockTime = unlocked ? 1 : 0;
        heroes->heroes[id] = hero;
        Store("heroes", Engine::JsonSerializer::Write(*heroes));
    }
    // The hero must already be in the player's records, since at() throws for an unknown id.
    // Fields that the change does not touch keep their values, which lets the tests lift one
    // obstacle at a time.
    void ChangeHero(const std::string& id, const std::function<void(Kelvo::HeroDataRaw&)>& change) {
        auto heroes = PlayerData()->heroes;
        change(*heroes->heroes.at(id));
        Store("heroes", Engine::JsonSerializer::Write(*heroes));
    }

    std::string token;
    int batches = 0;
};

TEST_F(DarkZoneEndpointsTest, TheFirstLadderIsDealtFromTheTablesWithItsTutorialStageAndBonus) {
    const auto zone = PlayerData()->darkZone;
    // An ASSERT, because the checks below index the stages up to 10 and would read past the end of
    // a shorter ladder.
    ASSERT_EQ(zone->stages.size(), 15u) << "ten regular stages, then five abyssal ones";
    EXPECT_TRUE(zone->ftueBonus);
    EXPECT_TRUE(zone->stages[0]->isTutorial);
    EXPECT_EQ(zone->stages[0]->leaderWeaponType, "Sniper") << "the first hero's class";
    EXPECT_FALSE(zone->stages[9]->isAbyssal);
    EXPECT_TRUE(zone->stages[10]->isAbyssal);
    EXPECT_EQ(zone->stages[10]->abyssalTicketsCost, 1);
    EXPECT_EQ(zone->stages[0]->teamMaxPower, 154) << "the first hero at level 1, as the server reckons him";
    for (const auto& stage : zone->stages) {
        // Every stage is of a starting hero's class, so it can be filled and asks a power.
        EXPECT_TRUE(stage->leaderWeaponType == "Sniper" || stage->leaderWeaponType == "Assault")
            << stage->leaderWeaponType;
        EXPECT_GT(stage->teamMaxPower, 0);
        ASSERT_EQ(stage->missions.size(), 3u);
        for (const auto& mission : stage->missions) {
            EXPECT_GT(mission->missionId, 0);
            ASSERT_FALSE(mission->rewards.empty());
            EXPECT_LE(mission->rewards[0]->minAmount, mission->rewards[0]->maxAmount);
        }
    }
}

TEST_F(DarkZoneEndpointsTest, APlaySpendsStaminaOnceEndsOnceAndFinishesTheMissionWithItsDealtRewards) {
    EXPECT_EQ(Create(0, 1), 4000) << "the second mission is locked";
    EXPECT_EQ(Create(0, 0, R"(["Frost"])"), 4000) << "a hero the player lacks";
    EXPECT_EQ(Create(0, 0, R"(["Gray","Gray"])"), 4000);
    EXPECT_EQ(End(0, 0).Find("id")->AsInt(), 4000) << "nothing was started";

    // What was dealt and the soft balance are both read before the play. The server picks the
    // amount itself, so the gain can only be held against the dealt range: with 100 to 200 dealt,
    // any gain from 100 to 200 passes.
    const auto dealt = PlayerData()->darkZone->stages[0]->missions[0]->rewards[0];
    const int64_t soft = PlayerData()->wallet->soft;
    ASSERT_EQ(Create(0, 0), 1);
    // Exactly 1, so the refused starts above cost no stamina. The plays go on to 2 with the lost
    // second mission and to 3 with its replay, and then the third mission is refused.
    EXPECT_EQ(UsedStamina(), 1);
    const Json won = End(0, 0);
    ASSERT_EQ(won.Find("id")->AsInt(), 1) << won.Dump();
    EXPECT_EQ(End(0, 0).Find("id")->AsInt(), 4000) << "an end is paid once";
    const int64_t gained = PlayerData()->wallet->soft - soft;
    EXPECT_GE(gained, dealt->minAmount);
    EXPECT_LE(gained, dealt->maxAmount);
    // An endTime other than 0 marks a mission as finished; the other tests set this field to 1 or
    // 0 to finish or reopen missions without playing them.
    EXPECT_NE(PlayerData()->darkZone->stages[0]->missions[0]->endTime, 0);

    ASSERT_EQ(Create(0, 1), 1);
    EXPECT_EQ(End(0, 1, "False").Find("id")->AsInt(), 1);
    EXPECT_EQ(PlayerData()->darkZone->stages[0]->missions[1]->endTime, 0) << "a defeat finishes nothing";
    EXPECT_EQ(Create(0, 1), 1) << "the third and last point of stamina";
    EXPECT_EQ(End(0, 1).Find("id")->AsInt(), 1);
    EXPECT_EQ(Create(0, 2), 4000) << "the hero is tired";
    // The analytics counters keep the streak as the game counts it: a win, a loss, then a win.
    EXPECT_EQ(PlayerData()->analyticsData->winLoseStreak, 1);
    EXPECT_EQ(PlayerData()->analyticsData->bestDarkZoneStageFinished, 0) << "no stage's last mission was won";
}

TEST_F(DarkZoneEndpointsTest, ANewDaysRestedHeroesComeInTheReplyThatDealsTheDay) {
    ASSERT_EQ(Create(0, 0), 1);
    ASSERT_EQ(UsedStamina(), 1);
    server->AddSeconds(PlayerClock::kDay);
    // The first reply of the day deals the ladder and rests every hero: the heroes it carries are the rested ones,
    // whichever of the two sections the reply fills first.
    EXPECT_EQ(UsedStamina(), 0);
}

TEST_F(DarkZoneEndpointsTest, AFinishedMissionIsNeitherPlayedNorQuickWonAgain) {
    ASSERT_EQ(Create(0, 0), 1);
    ASSERT_EQ(End(0, 0).Find("id")->AsInt(), 1);
    EXPECT_EQ(Create(0, 0), 4000);
    // Fetched after the win, so storing it keeps the mission finished. Quick wins are unlocked in
    // it to rule out the lock as the reason for the refusal.
    auto zone = PlayerData()->darkZone;
    zone->isQuickWinUnlocked = true;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    const Json rewards = Engine::JsonSerializer::Write(zone->stages[0]->missions[0]->rewards);
    EXPECT_EQ(
        Command("quickwindarkzone",
                {{"stageIndex", "0"}, {"missionIndex", "0"}, {"rewards", rewards.Dump()}, {"heroIds", R"(["Gray"])"}}),
        4000);
    EXPECT_EQ(UsedStamina(), 1) << "only the first play spent stamina";
}

TEST_F(DarkZoneEndpointsTest, ATeamPlaysWithUnlockedHeroesOffRaidOfTheStagesClassAndAsStrongAsTheMissionAsks) {
    // A hero of the stage's class whom a new player does not own, so that the test decides when he
    // is unlocked.
    const std::string sniper =
        RosterHero([](const auto& row) { return row.heroType() == "Sniper" && !row.unlocked(); });
    const std::string other = RosterHero([](const auto& row) { return row.heroType() == "Assault"; });
    ASSERT_FALSE(sniper.empty());
    ASSERT_FALSE(other.empty());
    const std::string team = R"(["Gray",")" + sniper + R"("])";
    GiveHero(sniper, 0, false);
    GiveHero(other, 0);
    auto zone = PlayerData()->darkZone;
    // Far above the 154 that the server reckons for Gray at level 1, so the team is still too weak
    // when all its other obstacles are gone.
    zone->stages[0]->teamMaxPower = 1000;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    EXPECT_EQ(Create(0, 0, team), 4000) << "a locked hero";
    // Unlocks the hero and sends him on a raid in the same step, so that the next refusal has the
    // raid as its cause and not the lock.
    ChangeHero(sniper, [](auto& hero) {
        hero.unlockTime = 1;
        hero.raidStatus = Kelvo::RaidStatus::OnRaid;
    });
    EXPECT_EQ(Create(0, 0, team), 4000) << "a hero on a raid";
    EXPECT_EQ(Create(0, 0, R"(["Gray",")" + other + R"("])"), 4000) << "a hero of another class";
    // The powers the records cache, as a modified game would post them, decide nothing; the heroes' levels do.
    ChangeHero(sniper, [](auto& hero) {
        hero.raidStatus = Kelvo::RaidStatus::None;
        hero.power = 900000;
    });
    ChangeHero("Gray", [](auto& hero) { hero.power = 900000; });
    EXPECT_EQ(Create(0, 0, team), 4000) << "a team too weak for the mission";
    EXPECT_EQ(UsedStamina(), 0) << "a refused team spends nothing";
    // Level 40 raises the power that the server works out for itself. Nothing else changes between
    // the refused start and the accepted one, so the levels alone make the difference.
    ChangeHero(sniper, [](auto& hero) { hero.SetLevel(40); });
    ChangeHero("Gray", [](auto& hero) { hero.SetLevel(40); });
    EXPECT_EQ(Create(0, 0, team), 1);
    EXPECT_EQ(UsedStamina(), 1);
}

TEST_F(DarkZoneEndpointsTest, TheMonthsEventHeroPlaysWithoutTiring) {
    Json reply = Post("getplayerdata", {{"token", token}});
    const Json* month = reply.Find("eventCycles")->Find("primaryCycle")->Find("newHeroes");
    ASSERT_TRUE(month && !month->items().empty());
    // The month's hero is read from the reply, so the test holds for whichever hero the cycle
    // names. The first stage is then set to his class, or he could be refused as its leader.
    const std::string hero = month->items()[0].AsString();
    const std::string heroClass = HeroClass(hero);
    auto zone = PlayerData()->darkZone;
    zone->stages[0]->leaderWeaponType = heroClass;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    GiveHero(hero, 0);
    // Three used points would tire another hero. Here the start is accepted, and the count stays
    // at 3 instead of rising to 4.
    ChangeHero(hero, [](auto& record) { record.usedDarkZoneStamina = 3; });
    ASSERT_EQ(Create(0, 0, R"([")" + hero + R"("])"), 1);
    EXPECT_EQ(PlayerData()->heroes->heroes.at(hero)->usedDarkZoneStamina, 3);
}

TEST_F(DarkZoneEndpointsTest, TheBestStageCountsOnlyAWonLastMissionAndNeverGoesDown) {
    auto zone = PlayerData()->darkZone;
    for (auto& mission : zone->stages[1]->missions) mission->endTime = 0;
    for (auto& mission : zone->stages[0]->missions) mission->endTime = 1;
    // The first two missions of the first stage are finished and the last is open, so a single win
    // decides whether the stage counts.
    zone->stages[0]->missions[2]->endTime = 0;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    ASSERT_EQ(Create(0, 2), 1);
    EXPECT_EQ(End(0, 2, "False").Find("id")->AsInt(), 1);
    EXPECT_EQ(PlayerData()->analyticsData->bestDarkZoneStageFinished, 0);
    ASSERT_EQ(Create(0, 2), 1);
    EXPECT_EQ(End(0, 2).Find("id")->AsInt(), 1);
    // The counter numbers stages from 1, so winning the last mission at stage index 0 gives 1.
    EXPECT_EQ(PlayerData()->analyticsData->bestDarkZoneStageFinished, 1);
    EXPECT_EQ(PlayerData()->analyticsData->winLoseStreak, 1);
    Store("analyticsData", Json::Parse(R"({"bestDarkZoneStageFinished":4})"));
    // The local zone dates from before the win, so storing it opens the last mission again.
    // Winning it reaches stage 1, which is below the stored 4, and the better value stays.
    zone->stages[0]->missions[2]->endTime = 0;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    ASSERT_EQ(Create(0, 2), 1);
    End(0, 2);
    EXPECT_EQ(PlayerData()->analyticsData->bestDarkZoneStageFinished, 4);
}

TEST_F(DarkZoneEndpointsTest, AStageIsClaimedOnceWhenCompletedWithTheFirstClaimsBonus) {
    auto zone = PlayerData()->darkZone;
    EXPECT_EQ(Command("claimdarkzonestage", {{"stageId", "0"}}), 4000) << "nothing is finished";
    for (auto& mission : zone->stages[0]->missions) mission->endTime = 1;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    const int64_t tokens = PlayerData()->wallet->darkZoneTokens;
    EXPECT_EQ(Command("claimdarkzonestage", {{"stageId", "0"}}), 1);
    // 60 tokens in all: 10 for the stage and 50 for the first claim. The bonus flag is cleared
    // afterwards, so later claims go without the 50.
    EXPECT_EQ(PlayerData()->wallet->darkZoneTokens - tokens, 10 + 50) << "the stage's tokens and the first bonus";
    EXPECT_EQ(Command("claimdarkzonestage", {{"stageId", "0"}}), 4000);
    EXPECT_FALSE(PlayerData()->darkZone->ftueBonus);
}

TEST_F(DarkZoneEndpointsTest, QuickWinsOpenWithTheirUnlockAreFreeOnceAndTakeOnlyDealtRewards) {
    auto zone = PlayerData()->darkZone;
    const auto& dealt = zone->stages[0]->missions[0]->rewards;
    // Copies the dealt rewards and changes the amount of the first one alone, as a game would
    // report its roll. Type and param stay as dealt, so the amount is the only thing the server
    // can object to.
    const auto rolled = [&](int32_t soft) {
        Json rewards = Engine::JsonSerializer::Write(dealt);
        rewards[size_t{0}]["amount"] = soft;
        return rewards.Dump();
    };
    const auto quickWin = [&](const std::string& rewards) {
        return Command("quickwindarkzone",
                       {{"stageIndex", "0"}, {"missionIndex", "0"}, {"rewards", rewards}, {"heroIds", R"(["Gray"])"}});
    };
    EXPECT_EQ(quickWin(rolled(dealt[0]->minAmount)), 4000) << "quick wins are locked";
    zone->isQuickWinUnlocked = true;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    auto wallet = PlayerData()->wallet;
    // With no tickets in the wallet, the accepted quick win below must have been the free one. The
    // refused request before it, one above the maximum, does not use up the free win.
    wallet->quickWinTickets = 0;
    Store("wallet", Engine::JsonSerializer::Write(*wallet));
    EXPECT_EQ(quickWin(rolled(dealt[0]->maxAmount + 1)), 4000) << "more than the server dealt";
    const int64_t soft = PlayerData()->wallet->soft;
    EXPECT_EQ(quickWin(rolled(dealt[0]->maxAmount)), 1) << "the first quick win costs no ticket";
    EXPECT_EQ(PlayerData()->wallet->soft - soft, dealt[0]->maxAmount);
    EXPECT_TRUE(PlayerData()->darkZone->ftueQuickWinUsed);
    EXPECT_EQ(quickWin(rolled(dealt[0]->minAmount)), 4000) << "the next one costs tickets the player lacks";
}

TEST_F(DarkZoneEndpointsTest, ARefreshDealsANewLadderWithinTheVipAllowanceAndFullStamina) {
    EXPECT_EQ(Post("refreshdarkzone", {{"token", token}, {"cost", "0"}}).Find("id")->AsInt(), 4000)
        << "VIP 0 has no refreshes";
    // Spends a point of stamina so that the refresh has something to restore; the last check would
    // otherwise pass without it.
    ASSERT_EQ(Create(0, 0), 1);
    Json vip = Json::Object();
    vip["points"] = 100000;
    Store("vipData", vip);
    // The inflated power stored in the record must not count: the new first stage still asks for
    // 154, the strength reckoned from Gray's level.
    ChangeHero("Gray", [](auto& hero) { hero.power = 900000; });
    const Json refreshed = Post("refreshdarkzone", {{"token", token}, {"cost", "0"}});
    ASSERT_EQ(refreshed.Find("id")->AsInt(), 1) << refreshed.Dump();
    EXPECT_EQ(refreshed.Find("darkZone")->Find("refreshCount")->AsInt(), 1);
    const auto zone = PlayerData()->darkZone;
    EXPECT_EQ(zone->stages[0]->teamMaxPower, 154)
        << "the first stage asks for the best team of its class, as the server reckons it";
    EXPECT_EQ(UsedStamina(), 0);
}

TEST_F(DarkZoneEndpointsTest, ARefreshCostsItsPriceUnderTheNamedSaleAndNothingOnceTheTutorialZoneIsWon) {
    Json vip = Json::Object();
    vip["points"] = 100000;
    Store("vipData", vip);
    Store("wallet", Json::Parse(R"({"hard":100})"));
    // Sends no cost at all; the charge shows in the gold balance. An empty saleId asks for the
    // plain price.
    const auto refresh = [&](const std::string& saleId) {
        return Post("refreshdarkzone", {{"token", token}, {"saleId", saleId}}).Find("id")->AsInt();
    };
    const auto gold = [&] { return PlayerData()->wallet->hard; };
    EXPECT_EQ(refresh("none"), 4000) << "a sale that does not run";
    EXPECT_EQ(gold(), 100);
    ASSERT_EQ(
        ControlRequest(*server, "sale", {{"id", "renew"}, {"bonus", "ResettingDiscount"}, {"value", "0.7"}}).status,
        200);
    ASSERT_EQ(refresh("renew"), 1);
    EXPECT_EQ(gold(), 86) << "0.7 of the first price, 20, is 14";
    // The sale is still running but is not named, so the full 40 is taken: 86 - 40 = 46. At 0.7 it
    // would have been 28.
    ASSERT_EQ(refresh(""), 1);
    EXPECT_EQ(gold(), 46) << "the second refresh of the day lists 40";
    // The tutorial's zone won to its last stage's claim is renewed for nothing.
    Json zone = Engine::JsonSerializer::Write(*PlayerData()->darkZone);
    Json& stages = *zone.Find("stages");
    stages[0]["ftue"] = true;
    stages[stages.items().size() - 1]["claimed"] = true;
    Store("darkZone", zone);
    ASSERT_EQ(refresh(""), 1);
    EXPECT_EQ(gold(), 46);
}

TEST_F(DarkZoneEndpointsTest, TheStoreSellsItsDealtSlotsForTheirTokensWithinTheirLimitAndRestocksAtItsPrice) {
    Json vip = Json::Object();
    vip["points"] = 100000;
    Store("vipData", vip);
    Store("wallet", Json::Parse(R"({"darkZoneTokens":100,"hard":100})"));
    // A copy of the slot list, which keeps the slots alive after the fetched player data is gone;
    // the reference to the first slot depends on it. It also keeps the prices and limits as they
    // were before the purchases.
    const auto slots = PlayerData()->darkZone->slots;
    ASSERT_FALSE(slots.empty()) << "the day's ladder comes with the day's slots";
    const auto& first = *slots.front();
    const auto buy = [&](const std::string& index, int32_t cost) {
        return Command("buydarkzoneitem", {{"itemIndex", index}, {"tokenCost", std::to_string(cost)}});
    };
    EXPECT_EQ(buy("0", first.tokenPrice - 1), 4000) << "a price the server did not deal";
    EXPECT_EQ(buy("99", first.tokenPrice), 4000);
    const int32_t tokens = PlayerData()->wallet->darkZoneTokens;
    ASSERT_EQ(buy("0", first.tokenPrice), 1);
    EXPECT_EQ(PlayerData()->wallet->darkZoneTokens, tokens - first.tokenPrice);
    EXPECT_EQ(PlayerData()->darkZone->slots.front()->purchases, 1);
    // One has been bought above, so the loop starts at 1 and stops at the limit: with a maximum of
    // 3 it buys twice more.
    for (int i = 1; i < first.maxPurchases; ++i) ASSERT_EQ(buy("0", first.tokenPrice), 1);
    EXPECT_EQ(buy("0", first.tokenPrice), 4000) << "sold out";
    EXPECT_EQ(Post("restockdarkzonestore", {{"token", token}, {"cost", "0"}}).Find("id")->AsInt(), 4000);
    const Json restocked = Post("restockdarkzonestore", {{"token", token}, {"cost", "20"}});
    ASSERT_EQ(restocked.Find("id")->AsInt(), 1) << restocked.Dump();
    EXPECT_EQ(PlayerData()->wallet->hard, 80);
    // The restock sets the purchase count back to 0, so a slot that was sold out can be bought
    // from again.
    EXPECT_EQ(PlayerData()->darkZone->slots.front()->purchases, 0);
    EXPECT_EQ(PlayerData()->darkZone->restockCount, 1);
}

TEST_F(DarkZoneEndpointsTest, NothingOfTheZoneIsOpenBeforeItsMissionIsWon) {
    token = SignIn("newcomer");
    Store("wallet", Json::Parse(R"({"darkZoneTokens":100,"hard":100})"));
    // A newcomer's zone already has slots while the mode is closed. Posting the right price, with
    // 100 tokens and 100 gold to spend, leaves the unwon mission as the cause of the refusals.
    const auto price = std::to_string(PlayerData()->darkZone->slots.front()->tokenPrice);
    EXPECT_EQ(Create(0, 0), 4000);
    EXPECT_EQ(Command("buydarkzoneitem", {{"itemIndex", "0"}, {"tokenCost", price}}), 4000);
    EXPECT_EQ(Post("restockdarkzonestore", {{"token", token}, {"cost", "20"}}).Find("id")->AsInt(), 4000);
    EXPECT_EQ(Post("restockdarkzonestorewithad", {{"token", token}}).Find("id")->AsInt(), 4000);
    EXPECT_EQ(Post("refreshdarkzone", {{"token", token}}).Find("id")->AsInt(), 4000);
    EXPECT_EQ(PlayerData()->wallet->darkZoneTokens, 100);
    EXPECT_EQ(PlayerData()->wallet->hard, 100);
}

TEST_F(DarkZoneEndpointsTest, AnAbyssalStagesQuickWinIsOpenWhileTheZonesAreLocked) {
    auto zone = PlayerData()->darkZone;
    ASSERT_FALSE(zone->isQuickWinUnlocked);
    // Finishes the ten regular stages, indexes 0 to 9. The abyssal ones begin at index 10, and the
    // first of them is marked as bought so that it can be played.
    for (size_t i = 0; i < 10; ++i)
        for (auto& mission : zone->stages[i]->missions) mission->endTime = 1;
    zone->stages[10]->abyssalBought = true;
    // Dealt for Gray's class and asking no power, whichever class the ladder chose: only the zone's lock is tried.
    zone->stages[10]->leaderWeaponType = "Sniper";
    zone->stages[10]->teamMaxPower = 0;
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    const auto quickWin = [&](const std::string& stage) {
        // Posts the rewards dealt to the stage's first mission unchanged, so they match what the
        // server has stored.
        const auto& dealt = zone->stages[std::stoul(stage)]->missions[0]->rewards;
        return Command("quickwindarkzone", {{"stageIndex", stage},
                                            {"missionIndex", "0"},
                                            {"rewards", Engine::JsonSerializer::Write(dealt).Dump()},
                                            {"heroIds", R"(["Gray"])"}});
    };
    EXPECT_EQ(quickWin("10"), 1) << "the free first quick win, in the abyssal zone";
    EXPECT_NE(PlayerData()->darkZone->stages[10]->missions[0]->endTime, 0);
}

TEST_F(DarkZoneEndpointsTest, AStoreSlotWaitsForItsVipLevelAndTakesNoTokensForGoodsItCannotGrant) {
    Store("wallet", Json::Parse(R"({"darkZoneTokens":500})"));
    auto zone = PlayerData()->darkZone;
    const auto& locked = zone->slots.back();
    // The last slot of the list is the one with a VIP requirement, and the new player is at VIP 0.
    // The ASSERT stops the test if the list is dealt differently, since the refusal below would
    // then prove nothing.
    ASSERT_EQ(locked->vipLevelRequirement, 3);
    const auto buy = [&](size_t index) {
        return Command("buydarkzoneitem", {{"itemIndex", std::to_string(index)},
                                           {"tokenCost", std::to_string(zone->slots[index]->tokenPrice)}});
    };
    EXPECT_EQ(buy(zone->slots.size() - 1), 4000) << "VIP 0 does not reach VIP 3";
    // The price stays right and 500 tokens are there, so the goods themselves are the obstacle.
    // The purchase must fail as a whole: tokens and purchase count are both unchanged afterwards.
    zone->slots[0]->item->type = Kelvo::RewardType::HeroExperience;
    zone->slots[0]->item->param = "Nobody";
    Store("darkZone", Engine::JsonSerializer::Write(*zone));
    EXPECT_EQ(buy(0), 4000) << "the goods of a hero the player lacks";
    EXPECT_EQ(PlayerData()->wallet->darkZoneTokens, 500);
    EXPECT_EQ(PlayerData()->darkZone->slots[0]->purchases, 0);
}

TEST_F(DarkZoneEndpointsTest, TheVipRestockAllowanceIsSharedWithTheOtherStores) {
    Store("wallet", Json::Parse(R"({"hard":100000})"));
    Json vip = Json::Object();
    vip["points"] = 100000;
    Store("vipData", vip);
    std::string prices;
    {
        // The inner block closes this database handle before the requests begin; only the price
        // list, a string, is kept.
        GameDatabase database(file);
        prices = ServerTables(database)
                     .Row<Kelvo::BlackMarketConstants>(Kelvo::BlackMarketConstants::Ids::StoreRestockPrice)
                     ->value();
    }
    int done = 0;
    // Restocks the other store until it refuses, paying the listed price for each step in turn.
    // The bound of 30 ends the loop even if nothing is refused, and the check after it then fails.
    for (; done < 30; ++done) {
        const std::string cost = std::to_string(Kelvo::DarkZoneRules::PriceAt(prices, done, 0));
        if (Post("restockblackmarketstore", {{"token", token}, {"cost", cost}}).Find("id")->AsInt() != 1) break;
    }
    ASSERT_GT(done, 0);
    ASSERT_LT(done, 30) << "the level's allowance is not unlimited";
    // Read after the black market's charges, so the last check shows that the refused dark zone
    // restock took no gold.
    const int64_t gold = PlayerData()->wallet->hard;
    EXPECT_EQ(Post("restockdarkzonestore", {{"token", token}, {"cost", "20"}}).Find("id")->AsInt(), 4000)
        << "the black market used the day's allowance";
    EXPECT_EQ(PlayerData()->wallet->hard, gold);
}

TEST_F(DarkZoneEndpointsTest, TheEndScreensAdPaysOnlyForAWonMissionUpToWhatItsMultiplierAdds) {
    // The ad names stage and mission counting from 1, so 1 and 1 stand for the mission that Create
    // and End address as 0 and 0.
    const auto ad = [&](const std::string& amount) {
        return Command("watchcurrencyadreward", {{"currency", "Soft"},
                                                 {"amount", amount},
                                                 {"source", "Dark_Zone_Bucks"},
                                                 {"stageNumber", "1"},
                                                 {"missionNumber", "1"}});
    };
    EXPECT_EQ(ad("100"), 4000) << "the mission is not won";
    ASSERT_EQ(Create(0, 0), 1);
    ASSERT_EQ(End(0, 0).Find("id")->AsInt(), 1);
    // Doubling a reward adds the same amount once more, so the ad may pay at most the dealt
    // maximum. With a maximum of 200, a request for 201 is refused and one for 200 is paid in
    // full.
    const int32_t most = PlayerData()->darkZone->stages[0]->missions[0]->rewards[0]->maxAmount;
    EXPECT_EQ(ad(std::to_string(most + 1)), 4000) << "more than the doubled bucks";
    const int64_t soft = PlayerData()->wallet->soft;
    EXPECT_EQ(ad(std::to_string(most)), 1);
    EXPECT_EQ(PlayerData()->wallet->soft - soft, most);
    // Only the paid ad is counted; the two refused requests leave no mark.
    EXPECT_EQ(PlayerData()->darkZone->bucksAdCount, 1);
}

}  // namespace DarkZoneEndpointTests

namespace DarkZoneEndpointTests {

TEST_F(DarkZoneEndpointsTest, TheDevelopersRequestsAreRefusedWithoutTheOperatorsControls) {
    EXPECT_EQ(Command("debugsetabyssaltickets", {{"amount", "50"}}), 4000);
    EXPECT_EQ(Post("skipinitialdarkzone", {{"token", token}}).Find("id")->AsInt(), 4000);
    EXPECT_EQ(PlayerData()->wallet->abyssalTickets, 0);
    EXPECT_TRUE(PlayerData()->darkZone->stages[0]->isTutorial);
}

/// The same player on a server whose operators' controls are on.
class DarkZoneOperatedTest : public DarkZoneEndpointsTest {
protected:
    // The inherited SetUp still signs in the player and wins the campaign missions, so the two
    // fixtures differ in this setting alone.
    void Configure(GameServerSettings& settings) override { settings.control = true; }
};

TEST_F(DarkZoneOperatedTest, TheDevelopersSetTheTicketsAndSkipTheTutorialsLadder) {
    EXPECT_EQ(Command("debugsetabyssaltickets", {{"amount", "50"}}), 1);
    EXPECT_EQ(PlayerData()->wallet->abyssalTickets, 50);
    // The new ladder has neither the tutorial stage nor the first claim's bonus, while the same
    // request without the controls left the tutorial in place.
    const Json skipped = Post("skipinitialdarkzone", {{"token", token}});
    ASSERT_EQ(skipped.Find("id")->AsInt(), 1) << skipped.Dump();
    const auto zone = PlayerData()->darkZone;
    EXPECT_FALSE(zone->stages[0]->isTutorial);
    EXPECT_FALSE(zone->ftueBonus);
}

}  // namespace DarkZoneEndpointTests
