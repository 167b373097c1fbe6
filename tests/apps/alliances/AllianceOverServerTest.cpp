/*
 * Plays founding, settings, joining, kicking and refusals from the program through to the server.
 * The program acts as one account, while Post speaks for a second player or prepares the program's
 * own account before it starts. GiveLatest changes the data of whoever signed in last, so it must
 * follow that player's sign-in with no other in between. The tests compare what the program shows
 * at once with what the server holds, seen after a restart or a fresh fetch.
 */
#include "../OverServerFixture.h"
#include "engine/net/HttpClient.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/IAlliancePlayer.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"

namespace AllianceProgramTests {
using namespace Kelvo;
using namespace Kelvo::Alliances;
using Engine::Json;
using Engine::Ref;

/// The shipped program's alliance manager against the local game server, beside a second player who speaks to
/// the same server over HTTP.
class AllianceOverServerTest : public OverServerTests::OverServerTest {
protected:
    Ref<AllianceManager> alliances() const { return Manager<AllianceManager>("Alliances"); }

    template <class T>
    T Await(Engine::Task<T> task) {
        // RunUntil keeps the program running while the task is pending. The check is an EXPECT
        // because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }
    /// A request of another player, straight to the server.
    Json Post(const std::string& endpoint, const Engine::HttpFields& fields) {
        Engine::HttpClient client;
        std::optional<std::string> body;
        // This goes to the game server's own address and not through the scripted server, so the
        // program learns of the change only when it next asks.
        client.Send(Engine::HttpRequest::PostForm(local->address() + "/0-1-0/" + endpoint, fields),
                    [&](const Engine::HttpResponse& response) { body = response.body; });
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !body && std::chrono::steady_clock::now() < until;) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // When no reply comes within ten seconds the result is an empty object.
        return Json::Parse(body.value_or("{}"));
    }
    /// Changes a stored section of the player whose session opened last.
    void GiveLatest(const std::string& section, const std::function<void(Json&)>& change) {
        // The change is made on the database that Operate hands over, where Give opens the file
        // itself.
        local->Operate([&](Local::GameDatabase& database) {
            // The highest rowid is the newest session. There must be one already, as the id is
            // used without a check.
            const auto id = database.Single("SELECT player FROM sessions ORDER BY rowid DESC LIMIT 1");
            Json record = Local::PlayerSections::Read(database, *id, section).value_or(Json::Object());
            change(record);
            Local::PlayerSections::Write(database, *id, section, record);
        });
    }
    /// Another player, "lea", founds an alliance that takes applicants as they come or only when let in; gives its
    /// leader's token and the alliance's id.
    std::pair<std::string, std::string> FoundOther(const std::string& name, const std::string& tag, bool autoJoin) {
        const std::string leader = SignInOther("lea");
        Post("getplayerdata", {{"token", leader}});
        // Lea's session must still be the latest here. The 500 covers the price of 200 posted
        // below.
        GiveLatest("wallet", [](Json& wallet) { wallet["hard"] = 500; });
        const Json created = Post("createalliance", {{"token", leader},
                                                     {"hardPrice", "200"},
                                                     {"name", name},
                                                     {"tag", tag},
                                                     {"icon", "1"},
                                                     {"autoJoin", autoJoin ? "True" : "False"},
                                                     {"autoJoinThreshold", "0"},
                                                     {"language", "us"}});
        // An id of 1 marks success; with any other the whole reply is printed.
        EXPECT_EQ(created.Find("id")->AsInt(), 1) << created.Dump();
        const Json* alliance = created.Find("alliance");
        // A reply without an alliance gives an empty id, which the tests assert against before
        // they go on.
        return {leader, alliance ? alliance->Find("id")->AsString() : std::string()};
    }
    // The identity token names the account, so signing in as "acc-1" reaches the same player that
    // the program's scripted sign-in uses. The key must be the one the fixture gave the server.
    std::string SignInOther(const std::string& account) {
        return Post("registerorlogin", {{"password", "tenmokul"},
                                        {"firebaseToken", Local::IdentityToken::Issue("over server key", account)}})
            .Find("token")
            ->AsString();
    }
};

TEST_F(AllianceOverServerTest, FoundingIsPaidOnceAndTheAllianceComesBackAfterARestart) {
    // The account the program signs in with is made first, past the first missions and with the premium currency
    // for a founding, so that the program starts in the menus.
    const std::string token = SignInOther("acc-1");
    Post("getplayerdata", {{"token", token}});
    GiveLatest("player", [](Json& player) { player["level"] = 9; });
    GiveLatest("tutorial", [](Json& tutorial) { tutorial["tuts"]["tutMission"] = true; });
    GiveLatest("missions", [](Json& missions) {
        for (const char* id : {"1", "2", "3"}) missions["missions"][id]["n"] = Json::Parse("[1,1,1]");
    });
    // The 500 less the founding price of 200 must leave 300 at the end; a second charge would
    // leave 100.
    GiveLatest("wallet", [](Json& wallet) { wallet["hard"] = 500; });
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    ASSERT_FALSE(alliances()->isInAlliance());
    // The price is read from the program and passed back to it, so the call below offers what the
    // player would be shown.
    const int32_t price = alliances()->createHardCost();
    EXPECT_EQ(price, 200);
    EXPECT_TRUE(Await(alliances()->CreateAllianceAsync(0, price, "3", Alliance::JoinType::Now, 0, "us", "Ash Guard",
                                                       "ASHG", std::nullopt)));
    ASSERT_TRUE(alliances()->isInAlliance());
    const auto alliance = alliances()->data()->alliance();
    EXPECT_EQ(alliance->name(), "Ash Guard");
    EXPECT_EQ(alliance->memberCount(), 1);
    EXPECT_EQ(alliance->currentLevel()->number, 1) << "a new alliance is at the first level";
    EXPECT_EQ(alliance->maxMembers(), 22);
    EXPECT_EQ(alliances()->data()->rank(), AllianceRank::Leader);

    // The restart builds the program's state from the server's reply, so the checks after it show
    // what was stored and not just what was on screen.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(alliances()->isInAlliance()) << "the player data brings the alliance";
    EXPECT_EQ(alliances()->data()->alliance()->name(), "Ash Guard");
    EXPECT_EQ(Manager<Wallet>("Economy")->data()->hardCurrency(), 300) << "spent once, by the server";
}

TEST_F(AllianceOverServerTest, SettingsChangeAtOnceAndRenamesCostWhatTheServerAsks) {
    const std::string token = SignInOther("acc-1");
    Post("getplayerdata", {{"token", token}});
    GiveLatest("player", [](Json& player) { player["level"] = 9; });
    GiveLatest("tutorial", [](Json& tutorial) { tutorial["tuts"]["tutMission"] = true; });
    GiveLatest("missions", [](Json& missions) {
        for (const char* id : {"1", "2", "3"}) missions["missions"][id]["n"] = Json::Parse("[1,1,1]");
    });
    // The 600 pays 200 for the founding and nothing else, which leaves the 400 checked at the end.
    GiveLatest("wallet", [](Json& wallet) { wallet["hard"] = 600; });
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    ASSERT_TRUE(Await(alliances()->CreateAllianceAsync(0, 200, "1", Alliance::JoinType::Now, 0, "noflag", "Set Guard",
                                                       "SETG", std::nullopt)));
    const auto alliance = alliances()->data()->alliance();
    // Each setting shows at once, and sends nothing for the value the alliance has.
    auto emblem = alliances()->SetNewEmblem(4);
    // The icon is read before the task is awaited, which proves that the change does not wait for
    // the server's answer.
    EXPECT_EQ(alliance->icon(), 4);
    // Await takes its task by value, so the one kept for the check above is moved into it.
    EXPECT_TRUE(Await(std::move(emblem)));
    EXPECT_FALSE(Await(alliances()->SetNewEmblem(4)));
    EXPECT_TRUE(Await(alliances()->SetNewCountry("fr")));
    EXPECT_TRUE(Await(alliances()->SetJoinThreshold(1500)));
    EXPECT_TRUE(Await(alliances()->SetAutoKickDays(20)));
    EXPECT_TRUE(Await(alliances()->SetAutoKick(true)));
    // The first rename is free, the second costs the server's price.
    EXPECT_EQ(alliances()->changeNameHardCost(), 0);
    EXPECT_TRUE(Await(alliances()->UpdateAllianceName("Set Watch", "SETW", 0)));
    // The test sees the price go from 0 to 300 but makes no second rename, so the 300 never leaves
    // the wallet.
    EXPECT_EQ(alliances()->changeNameHardCost(), 300);
    EXPECT_TRUE(Await(alliances()->UpdateAllianceMessage("Come and fight", 0)));

    ASSERT_NO_FATAL_FAILURE(Restart());
    // The alliance is asked for again because the handle taken before the restart belongs to the
    // earlier run.
    const auto stored = alliances()->data()->alliance();
    EXPECT_EQ(stored->name(), "Set Watch");
    EXPECT_EQ(stored->icon(), 4);
    EXPECT_EQ(stored->country(), "fr");
    EXPECT_EQ(stored->requiredPower(), 1500);
    EXPECT_TRUE(stored->autoKick());
    EXPECT_EQ(stored->autoKickDays(), 20);
    EXPECT_EQ(stored->recruitMessage(), "Come and fight");
    EXPECT_EQ(Manager<Wallet>("Economy")->data()->hardCurrency(), 400) << "the founding only";
}

TEST_F(AllianceOverServerTest, AJoinedPlayerWhoIsKickedIsOutAtTheNextFetchAndItsReplyAfterALeaveIsDropped) {
    // With autoJoin set, the join below makes the player a member at once, with no leader to let
    // it in.
    const auto [leader, allianceId] = FoundOther("Open Door", "OPEN", true);
    ASSERT_FALSE(allianceId.empty());

    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    auto found = Await(alliances()->SearchAlliances("Open", "", -1));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    // Lea is the only member when the search is made; the program's join brings the count to 2.
    EXPECT_EQ((*found)[0]->memberCount(), 1);
    EXPECT_TRUE(Await(alliances()->JoinAlliance((*found)[0])));
    ASSERT_TRUE(alliances()->isInAlliance());
    EXPECT_EQ(alliances()->data()->alliance()->memberCount(), 2);

    // A fetch still out when the player leaves brings the old alliance back: it is dropped.
    alliances()->StartDataUpdating(true);
    RunFrames(2);
    alliances()->LeaveAlliance();
    // The condition is never true, so this runs to its limit of 60 and gives the late reply time
    // to arrive. The result is of no interest; the check on the next line is.
    RunUntil([] { return false; }, 60);
    EXPECT_FALSE(alliances()->isInAlliance());

    // The player joins again, from the same search result, so that there is a member to kick.
    EXPECT_TRUE(Await(alliances()->JoinAlliance((*found)[0])));
    const std::string me = playerManager()->data()->raw().playerId;
    // Lea kicks over HTTP, so the program still believes it is a member until the fetch below.
    ASSERT_EQ(Post("kickplayerfromalliance", {{"token", leader}, {"playerId", me}, {"allianceId", allianceId}})
                  .Find("id")
                  ->AsInt(),
              1);
    // The optional tells three cases apart: no event at all, an ordinary leave, and a kick. The
    // handler is added after the player's own leave above, so that one is not recorded.
    std::optional<bool> kicked;
    alliances()->data()->LeftAlliance.Add(
        this, [&](bool wasKicked, const std::optional<std::string>&) { kicked = wasKicked; });
    Await(alliances()->GetPlayerAllianceData());
    EXPECT_FALSE(alliances()->isInAlliance());
    EXPECT_EQ(kicked, true);
    // The handler writes to a local variable and must be gone before the test returns.
    alliances()->data()->LeftAlliance.RemoveAll(this);
}

TEST_F(AllianceOverServerTest, AMembersManagementIsTheServersToRefuseAndAnAcceptedApplicantIsIn) {
    // Without autoJoin a join is only an application, and the player stays outside until lea
    // accepts it.
    const auto [leader, allianceId] = FoundOther("Gate Keepers", "GATE", false);
    ASSERT_FALSE(allianceId.empty());
    // FoundOther gives only the leader's token, so her player id, needed to find her in the member
    // list, is read from her own data.
    const std::string leaderId =
        Post("getplayerdata", {{"token", leader}}).Find("playerData")->Find("playerId")->AsString();

    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    auto found = Await(alliances()->SearchAlliances("Gate", "", -1));
    ASSERT_TRUE(found && found->size() == 1u);
    EXPECT_TRUE(Await(alliances()->JoinAlliance((*found)[0]))) << "an application is sent";
    EXPECT_FALSE(alliances()->isInAlliance());
    const std::string me = playerManager()->data()->raw().playerId;
    // Lea accepts the application by adding the applicant under its own player id; the program
    // hears of it at the fetch that follows.
    ASSERT_EQ(Post("addplayertoalliance",
                   {{"token", leader}, {"playerId", me}, {"allianceId", allianceId}, {"isJoinRequest", "True"}})
                  .Find("id")
                  ->AsInt(),
              1);
    Await(alliances()->GetPlayerAllianceData());
    ASSERT_TRUE(alliances()->isInAlliance()) << "the accepted applicant is a member at the next fetch";

    // A member may change nobody's rank, kick nobody and see no requests: the server refuses, and a fresh list
    // brings its ranks back.
    allowed.push_back("\"id\":4104");
    const auto cache = Manager<AlliancePlayersCache>("Alliances");
    // Looks for lea by id, since her place in the sorted list depends on the two powers. The
    // result is null when she is not listed.
    const auto leaderOf = [&](const AlliancePlayersCache::Members& members) {
        for (const auto& member : members)
            if (member->id() == leaderId) return member;
        return Ref<IAlliancePlayer>();
    };
    std::optional<AlliancePlayersCache::Members> listed;
    // The cache may have nothing to give until its fetch is answered, so it is asked again until a
    // list comes; the assignment inside the condition keeps that list for the checks below.
    ASSERT_TRUE(RunUntil([&] { return (listed = cache->GetSortedAllianceMembers(allianceId, false)).has_value(); }));
    ASSERT_EQ(listed->size(), 2u);
    ASSERT_TRUE(leaderOf(*listed));
    alliances()->DemotePlayer(leaderOf(*listed));
    // Of the two members, the one who is not the leader is the player. The power is noted before
    // the kick, because the alliance's total should fall to just this.
    const int64_t myPower = leaderOf(*listed) == (*listed)[0] ? (*listed)[1]->power() : (*listed)[0]->power();
    int updates = 0;
    // The counter is added after the demotion and removed right after the kick, so it counts only
    // what the kick itself sets off.
    alliances()->AllianceUpdated.Add(this, [&updates] { ++updates; });
    alliances()->KickPlayer(leaderOf(*listed));
    alliances()->AllianceUpdated.RemoveAll(this);
    ASSERT_TRUE(cache->GetAllianceMembers(allianceId, false));
    // No frame has run since the kick, so the single entry is the program's own change, made ahead
    // of the server's answer.
    EXPECT_EQ(cache->GetAllianceMembers(allianceId, false)->size(), 1u) << "a kick shows at once";
    const auto& shown = alliances()->data()->alliance();
    EXPECT_EQ(shown->memberCount(), 1);
    EXPECT_EQ(shown->alliancePower(), myPower) << "the kicked member's power is no longer the alliance's";
    EXPECT_EQ(updates, 1) << "the screens showing the alliance redraw";
    EXPECT_TRUE(Manager<AllianceJoinRequestsCache>("Alliances")->GetJoinRequests(false).empty());
    EXPECT_FALSE(Await(alliances()->SetJoinType(Alliance::JoinType::Now)));
    // With the cached list cleared, the next one has to be fetched, so it shows the server's view:
    // both members again, and lea still the leader.
    cache->ClearCache(allianceId);
    ASSERT_TRUE(RunUntil([&] { return (listed = cache->GetAllianceMembers(allianceId, false)).has_value(); }));
    ASSERT_EQ(listed->size(), 2u) << "the kick was refused";
    ASSERT_TRUE(leaderOf(*listed));
    EXPECT_EQ(leaderOf(*listed)->rank(), AllianceRank::Leader) << "the demotion was refused";
}

}  // namespace AllianceProgramTests
