/*
 * Checks over the local server's control requests that the balance journal records each change
 * once and that its rows form an unbroken chain. The fixture puts a nanobot sheet and two nanobots
 * into the database, and the test then spends one through a command batch and adds five through
 * the control request. Journal fetches the rows after a given sequence number together with the
 * current balances, so the test can look at its own rows alone.
 */
#include "local/server/items/ItemCommandsFixture.h"

namespace Kelvo::Local {
namespace {

/// The items fixture's player with two nanobots, on a server that keeps the balance journal and answers the
/// control requests.
class BalanceJournalTest : public ItemCommandsTest {
protected:
    void Configure(GameServerSettings& settings) override {
        settings.journal = true;
        settings.control = true;
    }
    void SetUp() override {
        ItemCommandsTest::SetUp();
        GameDatabase database(file);
        SheetStore(database).Edit("base", "Nanobots", Sheet({"id", "amount"}, {{"nanobot1", "50"}}));
        Store("nanoBots", "nanoBots", "nanobot1", 2);
    }
    int64_t UseNanobot(const std::string& bufferId) {
        return SendCommand(token, bufferId, "usenanobot",
                           Fields({{"nanoBotId", "nanobot1"}, {"heroId", kFirstHero}, {"clientLeveledUp", "False"}}));
    }
    Json Journal(int64_t after = 0) {
        return Json::Parse(PostRaw("/control/journal", {{"after", std::to_string(after)}}).body);
    }
};

TEST_F(BalanceJournalTest, EachOperationThatChangesTheBalancesLeavesOneRowAndARepeatedBatchNone) {
    // The nanobots were stored behind the server's back: no row has them, the next one starts from them.
    const Json start = Journal();
    const std::string balances = start.Find("balances")->AsString();
    const auto& earlier = start.Find("rows")->items();
    // The last sequence number already used, or 0 for an empty journal; rows from signing in are
    // thereby left out of the count below.
    const int64_t from = earlier.empty() ? 0 : earlier.back().Find("seq")->AsInt();

    EXPECT_EQ(UseNanobot("b1"), ResultCode::Success);
    EXPECT_EQ(UseNanobot("b1"), ResultCode::Success) << "a batch sent again is answered again";
    Data();
    PostRaw("/control/give", {{"section", "nanoBots"}, {"path", "nanoBots.nanobot1"}, {"amount", "5"}});

    const Json journal = Journal(from);
    const auto& rows = journal.Find("rows")->items();
    // Four requests leave two rows: the repeated "b1" and the Data call add none.
    ASSERT_EQ(rows.size(), 2u) << journal.Dump();
    EXPECT_EQ(rows[0].Find("operation")->AsString(), "usenanobot");
    EXPECT_EQ(rows[0].Find("cause")->AsString(), "batch b1");
    EXPECT_EQ(rows[0].Find("before")->AsString(), balances);
    EXPECT_EQ(rows[1].Find("operation")->AsString(), "give");
    // One row's "after" is the next row's "before", and the last "after" equals the current
    // balances; a change that went unrecorded would break the chain.
    EXPECT_EQ(rows[1].Find("before")->AsString(), rows[0].Find("after")->AsString());
    EXPECT_EQ(rows[1].Find("after")->AsString(), journal.Find("balances")->AsString());
    EXPECT_EQ(Journal(rows[0].Find("seq")->AsInt()).Find("rows")->items().size(), 1u) << "only the rows after one";
}

}  // namespace
}  // namespace Kelvo::Local
