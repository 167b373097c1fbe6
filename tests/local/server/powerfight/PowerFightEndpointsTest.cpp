/*
 * Plays power fights through HTTP requests and, for what the tests must set up themselves, edits
 * the player's stored sections inside server->Operate. The usual path is a hero's stored level
 * raised, a power report and a claim sent, the pool grown, the pool submitted for the alliance,
 * and the clock moved on until the fight has a result. The order matters: a hero has to be
 * unlocked before its gain counts, and an alliance founded before anything can be submitted. The
 * helpers share the player, a batch counter and the chosen theme hero, so one call builds on those
 * before it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../LocalServerFixture.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/powerfight/PowerFightSchedule.h"

namespace PowerFightEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The power fight of an alliance founded by one player: the pool grows by the power the server saw the running
/// fight's theme heroes gain, a submission counts once a day and pays the sheet's soft currency, the group's board
/// places the alliance, and a finished fight's result pays its rewards once.
class PowerFightEndpointsTest : public LocalServerFixture {
protected:
    // The player's id is fetched once here, because the direct edits of stored sections are keyed
    // by it and not by the token.
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    void Found() {
        server->Operate([&](GameDatabase& database) {
            Json wallet = PlayerSections::Read(database, playerId, "wallet").value_or(Json::Object());
            // The wallet is given exactly the price offered below, replacing whatever premium
            // currency it held, so tests that compare "hard" must read it after founding.
            wallet["hard"] = 200;
            PlayerSections::Write(database, playerId, "wallet", wallet);
        });
        const Json reply = Post("createalliance", {{"token", token},
                                                   {"hardPrice", "200"},
                                                   {"name", "Grey Owls"},
                                                   {"tag", "OWLS"},
                                                   {"icon", "2"},
                                                   {"autoJoin", "True"},
                                                   {"autoJoinThreshold", "0"},
                                                   {"language", "de"}});
        ASSERT_EQ(Code(reply), 1) << reply.Dump();
    }
    static int Code(const Json& reply) { return static_cast<int>(reply.Find("id")->AsInt()); }
    // The balance comes from a new request each time, and a key missing from the wallet counts as
    // zero.
    int64_t Wallet(const char* key) {
        const Json reply = Post("getplayerdata", {{"token", token}});
        const Json* value = reply.Find("playerData")->Find("wallet")->Find(key);
        return value ? value->AsInt() : 0;
    }
    Json Record() { return *Post("getpowerfightdata", {{"token", token}}).Find("powerFightData"); }
    // Claims points for the pool and gives the command's own code. The counter gives each batch a
    // new id, so one test can claim many times.
    int Add(const std::string& points) {
        return static_cast<int>(SendCommand(token, "add-" + std::to_string(++batches), "addpowerfightpoints",
                                            Fields({{"points", points}})));
    }
    /// The first hero of the table (besides one) that fits the running fight's theme, or the first that does not.
    std::string HeroOf(bool themed, const std::string& besides = {}) {
        // The running fight's theme is taken from the player-data reply, so the tests don't depend
        // on which fight the schedule has reached.
        const Json definition = *Post("getplayerdata", {{"token", token}}).Find("powerFight");
        const Kelvo::ElementType element =
            Kelvo::ConfigParsing::GetDamageType(definition.Find("element")->AsString(), false);
        const Kelvo::Faction faction = Kelvo::ConfigParsing::GetFaction(definition.Find("faction")->AsString(), false);
        std::string found;
        server->Operate([&](GameDatabase& database) {
            const auto config = ServerTables(database).Get<Kelvo::HeroesConfig>("HeroesConfig");
            for (const auto& row : config->rows) {
                // Matching the element or the faction is enough. A side of the theme that is None
                // is left out, or else heroes whose own value reads as None would fit it.
                const bool fits = (element != Kelvo::ElementType::None &&
                                   Kelvo::ConfigParsing::GetDamageType(row->damageType(), false) == element) ||
                                  (faction != Kelvo::Faction::None &&
                                   Kelvo::ConfigParsing::GetFaction(row->factionType(), false) == faction);
                // Heroes the table gives unlocked from the start are skipped, so the test decides
                // when the hero is unlocked; the check on the name found so far keeps the first
                // match.
                if (fits == themed && found.empty() && !row->unlocked() && row->heroId() != besides)
                    found = row->heroId();
            }
        });
        return found;
    }
    void Unlock(const std::string& heroId) {
        server->Operate([&](GameDatabase& database) {
            Json heroes = PlayerSections::Read(database, playerId, "heroes").value_or(Json::Object());
            if (!heroes.Find("heroes")) heroes["heroes"] = Json::Object();
            // Indexing adds a missing hero as a null entry, which is turned into an object before
            // its fields are set.
            Json& hero = (*heroes.Find("heroes"))[heroId];
            if (hero.IsNull()) hero = Json::Object();
            // Only the unlock time is touched, so a level set while the hero was still locked
            // stays and counts once it is unlocked.
            hero["unlck"] = 1;
            PlayerSections::Write(database, playerId, "heroes", heroes);
        });
    }
    // The number of points in the request is deliberately unlike any pool in these tests, which
    // shows that the server submits its own.
    Json Submit() { return Post("submitpowerfight", {{"token", token}, {"points", "999999"}}); }
    Json Board(const std::string& group) {
        // The alliance named here is not the player's, yet the tests expect the place of the
        // player's own alliance in the reply.
        return Post("getpowerfightleaderboard", {{"token", token}, {"group", group}, {"allianceId", "someone"}});
    }
    /// The hero's level in the player's records, its weapon upgraded along, as missions and upgrades change them.
    void SetLevel(const std::string& heroId, int level) {
        // The records are changed directly, with no command sent, so the pool can't move before
        // the next claim. A locked hero stays locked, as its unlock time is left alone.
        server->Operate([&](GameDatabase& database) {
            Json heroes = PlayerSections::Read(database, playerId, "heroes").value_or(Json::Object());
            if (!heroes.Find("heroes")) heroes["heroes"] = Json::Object();
            Json& hero = (*heroes.Find("heroes"))[heroId];
            if (hero.IsNull()) hero = Json::Object();
            // Stored levels count from zero, so level 20 is kept as 19, for the hero and for the
            // weapon in slot "0" alike.
            hero["level"] = level - 1;
            hero["slots"]["0"] = level - 1;
            PlayerSections::Write(database, playerId, "heroes", heroes);
        });
    }
    /// The hero's power as the server reckons it from the records.
    int Power(const std::string& heroId) {
        int power = 0;
        server->Operate([&](GameDatabase& database) {
            const auto heroes = RecordedHeroPower::LoadReckoned(database, playerId);
            // Without any records the iterator is only a placeholder; the next line tests the
            // records first and so never compares it. A missing hero gives a power of 0.
            const auto found = heroes ? heroes->heroes.find(heroId) : decltype(heroes->heroes.end()){};
            if (heroes && found != heroes->heroes.end() && found->second) power = found->second->power;
        });
        return power;
    }
    /// The hero grows to `level`; the game reports a power far above it, as a modified game would, and then
    /// claims a gain.
    int Grow(const std::string& heroId, int level, const std::string& claimed) {
        // The level must be in place before the report and the claim, since the claim is measured
        // against the stored hero. Sending the same inflated power every time lets the tests show
        // that it never reaches the pool.
        SetLevel(heroId, level);
        Cache(heroId, 9000000);
        return Add(claimed);
    }
    void Cache(const std::string& heroId, int power) {
        // The report has to be accepted, with code 1, even though its number is not believed.
        EXPECT_EQ(SendCommand(token, "power-" + std::to_string(++batches), "cacheheropower",
                              Fields({{"heroId", heroId}, {"power", std::to_string(power)}})),
                  1)
            << heroId;
    }
    /// A theme hero, unlocked the first time, grows to `level`; the game claims exactly what the server saw it
    /// gain, which is given.
    int Gain(int level) {
        // Zero is the right start for the first call: a hero unlocked during the fight gains its
        // whole power, so the full reckoned power is expected. Later calls expect only the
        // difference; from a power of 300 to one of 450 the claim would be 150.
        int before = 0;
        if (theme.empty()) {
            theme = HeroOf(true);
            Unlock(theme);
        } else {
            // The old power has to be read before the level changes, or the difference would be
            // zero.
            before = Power(theme);
        }
        SetLevel(theme, level);
        const int gain = Power(theme) - before;
        // Each call must therefore ask for a higher level than the one before. EXPECT is used
        // because ASSERT can't leave a function that returns a value.
        EXPECT_GT(gain, 0);
        // Grow sets the same level once more, which changes nothing, then sends the report and the
        // exact claim.
        EXPECT_EQ(Grow(theme, level, std::to_string(gain)), 1);
        return gain;
    }

    std::string token;
    std::string playerId;
    // Shared by the claims and the power reports, so no two batches from these helpers carry the
    // same id within a test.
    int batches = 0;
    // Empty until the first Gain chooses and unlocks a hero; that emptiness is how Gain recognises
    // its first call.
    std::string theme;
};

TEST_F(PowerFightEndpointsTest, TheStoredPoolIsSubmittedOnceADayAndPaysTheSheetsSoftCurrency) {
    const Json reply = Post("getplayerdata", {{"token", token}});
    const Json& definition = *reply.Find("powerFight");
    EXPECT_EQ(definition.Find("end")->AsInt() % PowerFightSchedule::kDay, 0) << "a fight ends at midnight";
    EXPECT_EQ(definition.Find("groupSettings")->size(), 2u);
    // Two thresholds divide the ranking into three groups: up to the first, up to the second, and
    // the rest.
    EXPECT_EQ(definition.Find("rankDefinitions")->members().size(), 3u) << "a group more than its thresholds";
    // The pool is filled before the alliance exists, so the refusal that follows is due to the
    // missing alliance and not to an empty pool.
    const int first = Gain(20);
    EXPECT_EQ(Record().Find("pool")->AsInt(), first) << "points gather outside an alliance too";
    EXPECT_EQ(Code(Submit()), 4000) << "a player in no alliance submits nothing";
    Found();
    for (const char* bad : {"0", "-5", "many"}) EXPECT_EQ(Add(bad), 4000) << bad;
    // Read after founding and just before the submission, so the difference is the submission's
    // reward alone.
    const int64_t soft = Wallet("soft");
    const Json submitted = Submit();
    ASSERT_EQ(Code(submitted), 1) << submitted.Dump();
    EXPECT_EQ(submitted.Find("rewards")->items().front().Find("amount")->AsInt(), 20);
    EXPECT_EQ(Wallet("soft"), soft + 20);
    const Json record = Record();
    EXPECT_EQ(record.Find("pool")->AsInt(), 0);
    ASSERT_EQ(record.Find("submittedPoints")->size(), 1u);
    EXPECT_EQ(record.Find("submittedPoints")->items().front().Find("points")->AsInt(), first)
        << "the server's pool, never the request's number";
    // New points are gathered first, so the second submission is refused for the day's limit and
    // not for want of points.
    Gain(30);
    EXPECT_EQ(Code(Submit()), 4000) << "one submission a day";
    EXPECT_EQ(Wallet("soft"), soft + 20);
    const Json alliance = Post("getallianceandplayerdata", {{"token", token}});
    // The alliance still shows just the first submission; the points gathered since then stay in
    // the player's pool.
    EXPECT_EQ(alliance.Find("alliance")->Find("powerFightPoints")->AsInt(), first);
}

TEST_F(PowerFightEndpointsTest, TheGroupsBoardPlacesTheOwnAllianceAmongRivals) {
    Found();
    const Json alliance = Post("getallianceandplayerdata", {{"token", token}});
    const int64_t group = alliance.Find("alliance")->Find("group")->AsInt();
    EXPECT_EQ(Code(Board("7")), 4000) << "no such group";
    // An alliance without points gets position 0, which means unplaced; real places start at 1.
    EXPECT_EQ(Board(std::to_string(group)).Find("yourAlliancePosition")->AsInt(), 0) << "no points, no place";
    const int gained = Gain(15);
    ASSERT_EQ(Code(Submit()), 1);
    const Json board = Board(std::to_string(group));
    const int64_t position = board.Find("yourAlliancePosition")->AsInt();
    // The test must stop here on 0, as the index below is the position less one and would wrap
    // round to a huge number.
    ASSERT_GT(position, 0);
    EXPECT_GT(board.Find("count")->AsInt(), 1) << "rival alliances fill the board";
    // Places count from one and rows from zero, so place 3 is row 2.
    const Json& own = board.Find("alliances")->items().at(static_cast<size_t>(position - 1));
    EXPECT_EQ(own.Find("n")->AsString(), "Grey Owls");
    EXPECT_EQ(own.Find("s")->AsInt(), gained);
}

TEST_F(PowerFightEndpointsTest, ARivalOfTheBoardHasAPageAsItsRowShowsItAndAMadeUpOneHasNone) {
    Found();
    const Json alliance = Post("getallianceandplayerdata", {{"token", token}});
    const std::string group = std::to_string(alliance.Find("alliance")->Find("group")->AsInt());
    Gain(15);
    ASSERT_EQ(Code(Submit()), 1);
    const Json board = Board(group);
    const auto& rows = board.Find("alliances")->items();
    // The first row under another name than the player's alliance will do, wherever the own
    // alliance is placed.
    const auto rival =
        std::ranges::find_if(rows, [](const Json& row) { return row.Find("n")->AsString() != "Grey Owls"; });
    ASSERT_NE(rival, rows.end()) << "rival alliances fill the board";
    const Json& row = *rival;
    const std::string rivalId = row.Find("id")->AsString();
    const auto page = [&](const std::string& id) {
        return Post("getallianceandmembers", {{"token", token}, {"allianceId", id}});
    };
    const Json first = page(rivalId);
    ASSERT_EQ(Code(first), 1) << rivalId;
    EXPECT_EQ(first.Find("alliance")->Find("name")->AsString(), row.Find("n")->AsString());
    EXPECT_EQ(first.Find("alliance")->Find("tag")->AsString(), row.Find("t")->AsString());
    EXPECT_FALSE(first.Find("alliance")->Find("autoJoin")->AsBool()) << "a rival takes no one in";
    // A rival's page lists four members, and the comparison below checks that they don't change
    // from one request to the next.
    EXPECT_EQ(first.Find("allianceMembers")->items().size(), 4u);
    // A member's last action and joining read against the clock, which may tick between two looks.
    const auto members = [](const Json& reply) {
        // Only the id, name and heroes go into the text that is compared; the fields that depend
        // on the time are left out.
        std::string listed;
        for (const Json& member : reply.Find("allianceMembers")->items())
            listed += member.Find("playerId")->AsString() + " " +
                      member.Find("alliancePlayerData")->Find("playerName")->AsString() + " " +
                      member.Find("heroes")->Dump() + "\n";
        return listed;
    };
    EXPECT_EQ(members(page(rivalId)), members(first)) << "the same members at every look";
    // A character added to a real rival's id gives one that no row carries, and it gets a code of
    // its own instead of the general 4000.
    EXPECT_EQ(Code(page(rivalId + "9")), 4105) << "no board shows it";
}

TEST_F(PowerFightEndpointsTest, AFinishedFightsResultPaysAMemberWhoContributedEnoughOnce) {
    Found();
    Gain(40);
    ASSERT_EQ(Code(Submit()), 1);
    // A whole fight's length moves the clock from any point in this fight into the next one, so
    // the record then holds a result for the one just finished.
    server->AddSeconds(PowerFightSchedule::kLength);
    const Json record = Record();
    EXPECT_EQ(record.Find("submittedPoints")->size(), 0u) << "the next fight starts afresh";
    const Json* result = record.Find("result");
    ASSERT_TRUE(result && !result->IsNull()) << record.Dump();
    EXPECT_TRUE(result->Find("included")->AsBool());
    EXPECT_GT(result->Find("position")->AsInt(), 0);
    ASSERT_GT(result->Find("rewards")->size(), 0u);
    EXPECT_EQ(result->Find("members")->size(), 1u);
    // The balance is read before the result is acknowledged, because the command that marks it as
    // shown is also what pays it.
    const int64_t hard = Wallet("hard");
    int64_t paid = 0;
    // Only rewards of type 6 are added up, as those are the ones compared with the "hard" balance;
    // the result may hold other kinds too.
    for (const auto& reward : result->Find("rewards")->items())
        if (reward.Find("type")->AsInt() == 6) paid += reward.Find("amount")->AsInt();
    EXPECT_EQ(SendCommand(token, "shown-1", "powerfightresultshown", Json::Object()), 1);
    // A repeat is answered with success, but the result is already gone and nothing more is paid.
    EXPECT_EQ(SendCommand(token, "shown-2", "powerfightresultshown", Json::Object()), 1);
    EXPECT_EQ(Wallet("hard"), hard + paid) << "the result pays once";
    EXPECT_TRUE(Record().Find("result")->IsNull());
}

TEST_F(PowerFightEndpointsTest, AResultWhoseRewardsCannotBeGrantedIsKeptUnpaid) {
    Found();
    Gain(40);
    ASSERT_EQ(Code(Submit()), 1);
    server->AddSeconds(PowerFightSchedule::kLength);
    ASSERT_FALSE(Record().Find("result")->IsNull());
    server->Operate([&](GameDatabase& database) {
        Json record = *PlayerSections::Read(database, playerId, "powerFightData");
        Json unpayable = Json::Object();
        unpayable["type"] = 3;
        unpayable["amount"] = 10;
        unpayable["param"] = "Nobody";
        // The reward that can't be granted comes after the earned ones, so a server that paid them
        // one by one until it failed would change the balance and be caught.
        record["result"]["rewards"].Add(std::move(unpayable));
        PlayerSections::Write(database, playerId, "powerFightData", record);
    });
    const int64_t hard = Wallet("hard");
    // The refusal has to leave both the wallet and the result untouched, so that the same command
    // can be sent again later.
    EXPECT_EQ(SendCommand(token, "shown-1", "powerfightresultshown", Json::Object()), 4000);
    EXPECT_EQ(Wallet("hard"), hard) << "no part of the result is paid";
    EXPECT_FALSE(Record().Find("result")->IsNull()) << "the result waits to be taken again";
}

TEST_F(PowerFightEndpointsTest, ThePoolGrowsByNoMoreThanTheThemeHeroesGainTheServerSaw) {
    Found();
    const int first = Gain(5);
    ASSERT_EQ(Record().Find("pool")->AsInt(), first) << "a hero unlocked in the fight gains its whole power";
    // The pool is fetched anew at each call, as every step below changes or must not change it.
    const auto pool = [&] { return static_cast<int>(Record().Find("pool")->AsInt()); };
    const std::string other = HeroOf(false);
    ASSERT_FALSE(other.empty());
    Unlock(other);
    // A claim that earns nothing is still answered with 1; only the pool shows that it had no
    // effect.
    EXPECT_EQ(Grow(other, 30, "5000"), 1);
    EXPECT_EQ(pool(), first) << "a hero of another theme adds nothing";
    const int before = Power(theme);
    EXPECT_EQ(Grow(theme, 10, "99999"), 1);
    // Growing from level 5 to 10 is worth the difference of the two reckoned powers, which caps
    // the claim of 99999.
    const int seen = Power(theme) - before;
    ASSERT_GT(seen, 0);
    EXPECT_EQ(pool(), first + seen) << "the gain the server saw, not the claimed one nor the posted power";
    // Nothing has grown since the last claim, so these 700 points find no gain to draw on.
    EXPECT_EQ(Add("700"), 1);
    // Dropping to level 8 and returning to 10 only regains power already counted, so neither claim
    // adds points; otherwise a hero could be lowered and raised for points without end.
    EXPECT_EQ(Grow(theme, 8, "1"), 1);
    EXPECT_EQ(Grow(theme, 10, "150"), 1);
    EXPECT_EQ(pool(), first + seen) << "no new power, no points; a fall and rise count once";
    // The pool takes the smaller of claim and gain, here the 20 claimed. What was left of the gain
    // is not kept for later, as the big claim further down adds only the unlocked hero's power.
    EXPECT_EQ(Grow(theme, 20, "20"), 1);
    EXPECT_EQ(pool(), first + seen + 20) << "no more than the game claims";
    // A second theme hero is needed because the first is already unlocked and its gain counted.
    const std::string locked = HeroOf(true, theme);
    ASSERT_FALSE(locked.empty());
    EXPECT_EQ(Grow(locked, 10, "400"), 1);
    EXPECT_EQ(pool(), first + seen + 20) << "a locked hero's power is no gain";
    Unlock(locked);
    // The claim comes without a new level or power report: the hero kept level 10 from when it was
    // locked, and unlocking alone makes its whole power count.
    EXPECT_EQ(Add("99999"), 1);
    EXPECT_EQ(pool(), first + seen + 20 + Power(locked)) << "unlocking a theme hero gains its whole power";
    const std::string alliance =
        Post("getallianceandplayerdata", {{"token", token}}).Find("alliance")->Find("id")->AsString();
    EXPECT_EQ(Code(Post("leavealliance", {{"token", token}, {"allianceId", alliance}})), 1);
    EXPECT_EQ(Record().Find("pool")->AsInt(), 0) << "a member who left keeps no pool";
}

}  // namespace PowerFightEndpointTests
