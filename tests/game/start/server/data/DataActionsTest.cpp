/*
 * Checks requests that fetch or change player data: leaderboards, store restocks, refreshes and
 * debug resets. A table compares each action's endpoint and posted fields without any server, and
 * a few constructor values that are kept but not posted are read directly. The fixture tests then
 * send two actions against scripted replies, one writing into a shared ArenaData and one keeping
 * its result on itself.
 */
#include "framework/server/ServerFixture.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace DataActionsTests {
using namespace ServerTests;
using namespace Kelvo;

TEST(DataActions, EachPostsItsFieldsInOrderUnderItsEndpoint) {
    struct Case {
        Ref<ServerActionData> action;
        std::string id;
        Fields fields;
    };
    // One record serves the arena restock cases, since building an action and reading its fields
    // loads nothing into it.
    auto arena = New<ArenaData>();
    // Endpoint names do not follow the class names, as "getversusleaderboard" shows, so each is
    // spelled out. Booleans are posted as "True" or "False", and numbers as text, including the
    // negative -5. Restock counts appear in no expected field. The last two rows show an optional
    // amount: given, it is posted; left out, the field is missing altogether rather than sent as
    // zero.
    const std::vector<Case> cases = {
        {New<GetArenaDataAction>(), "getarenadata", {}},
        {New<GetArenaLeaderboardAction>("a1", "b2", true),
         "getarenaleaderboard",
         {{"arenaId", "a1"}, {"bracket", "b2"}, {"getLocalLeaderboard", "True"}}},
        {New<GetHolidayArenaLeaderboardAction>("h1", "b3", false),
         "getholidayarenaleaderboard",
         {{"arenaId", "h1"}, {"bracket", "b3"}, {"getLocalLeaderboard", "False"}}},
        {New<GetEventLeaderboardAction>("e1"), "geteventleaderboard", {{"eventId", "e1"}}},
        {New<GetAllianceEventLeaderboardAction>("e1", "al"),
         "getallianceeventleaderboard",
         {{"eventId", "e1"}, {"allianceId", "al"}}},
        {New<GetMultiplayerLeaderboardAction>("b9"), "getversusleaderboard", {{"bracket", "b9"}}},
        {New<GetPowerFightAction>(), "getpowerfightdata", {}},
        {New<GetPowerFightLeaderboardAction>("g1", "al"),
         "getpowerfightleaderboard",
         {{"group", "g1"}, {"allianceId", "al"}}},
        {New<ShowOtherPlayerProfileAction>("p7"), "showotherplayerprofile", {{"otherPlayerId", "p7"}}},
        {New<SubmitPowerFightAction>(nullptr, 420), "submitpowerfight", {{"points", "420"}}},
        {New<TermsAcceptedAction>(), "acceptterms", {}},
        {New<GetHelpShiftHMACAction>(), "gethelpshifthmac", {}},
        // A refresh without a sale posts only its cost.
        {New<RefreshDarkZoneAction>(50, std::nullopt), "refreshdarkzone", {{"cost", "50"}}},
        {New<RefreshRaidsAction>(30, nullptr, std::string("s1")), "refreshraids", {{"cost", "30"}, {"saleId", "s1"}}},
        {New<ReduceRaidTimeWithAd>("r1"), "reduceraidtimewithad", {{"raidId", "r1"}}},
        {New<RestockArenaStoreAction>(80, arena, StoreRestocks{2, false}), "restockarenastore", {{"cost", "80"}}},
        {New<RestockArenaStoreWithAdAction>(arena, StoreRestocks{1, false}), "restockarenastorewithad", {}},
        {New<RestockVersusStoreActionWithAd>(nullptr, StoreRestocks{}), "restockversusstorewithad", {}},
        {New<DebugResetDogTagsAction>(), "debugresetdogtags", {}},
        {New<DebugSetVersusTokensCurrencyCommand>(-5), "debugsetversustokens", {{"amount", "-5"}}},
        {New<DebugSetVersusTokensCurrencyCommand>(), "debugsetversustokens", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->id(), c.id);
        EXPECT_EQ(FieldsOf(*c.action), c.fields) << c.id;
    }
    // The leaderboard is identified by the bracket, "b2", and not by the arena id passed first.
    EXPECT_EQ(New<GetArenaLeaderboardAction>("a1", "b2", true)->leaderboardId, "b2");
    EXPECT_EQ(New<SubmitPowerFightAction>(nullptr, 420)->submitedPoints, 420);
    // An ad restock takes no cost argument, so the spend must read as zero, while the restocks
    // left come from the first StoreRestocks value.
    auto withAd = New<RestockArenaStoreWithAdAction>(arena, StoreRestocks{1, false});
    EXPECT_EQ(withAd->currencySpent, 0.0f);
    EXPECT_EQ(withAd->restocksAvailable, 1);
}

using DataReplies = ServerTest;

TEST_F(DataReplies, ARestockLoadsTheStoresRecordAndALeaderboardReadsItsRows) {
    // The test keeps its own reference to the record given to the action, so what the reply loads
    // can be seen here afterwards.
    auto arena = New<ArenaData>();
    Script([](const TestHttpServer::Request&) {
        // The reply says 3 while the action is built with 2 restocks, so a 3 in the record can
        // only have come from the reply.
        return TestHttpServer::Reply{200, R"({"id":1,"arenaData":{"restockCount":3}})"};
    });
    Send(New<RestockArenaStoreAction>(80, arena, StoreRestocks{2, false}).As<ServerAction>());
    // back() picks the request just sent. The assertion stops the test here if it never finishes,
    // before stale values are read.
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    EXPECT_EQ(arena->raw().restockCount, 3);

    Script([](const TestHttpServer::Request&) {
        // The two lists have different lengths, and neither matches the size field, so the checks
        // below can tell the global rows, the local rows and the reported size of 300 apart.
        return TestHttpServer::Reply{
            200, R"({"id":1,"leaderboard":[{},{}],"localLeaderboard":[{}],"position":12,"size":300})"};
    });
    auto board = New<GetArenaLeaderboardAction>("a1", "b2", true);
    Send(board.As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    // The result exists only once a reply has been read, so it is asserted before being
    // dereferenced.
    ASSERT_TRUE(board->serverResult());
    EXPECT_EQ(board->serverResult()->leaderboard.size(), 2u);
    EXPECT_EQ(board->serverResult()->position, 12);
    EXPECT_EQ(board->serverResult()->size, 300);
}

}  // namespace DataActionsTests
