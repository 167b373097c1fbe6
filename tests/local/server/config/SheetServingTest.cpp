/*
 * Tests how the server stores, versions and serves configuration sheets. Most tests build the
 * reply directly from an endpoint call, without HTTP or a client, and vary the posted variant,
 * version and sheet list. Edits go through SheetStore, each raising the version above the built-in
 * 5, and the next reply or table lookup reads them from the database. The last test reads the same
 * sheets as the typed tables that commands use.
 */
#include <gtest/gtest.h>

#include "LocalConfigFixture.h"
#include "engine/data/Json.h"
#include "framework/config/DatabaseSheet.h"
#include "local/server/config/ConfigurationReply.h"
#include "local/server/config/ServerTables.h"

namespace LocalConfigTests {
namespace {

using Kelvo::Local::EndpointCall;
using Kelvo::Local::GameDatabase;
using Kelvo::Local::SheetStore;

class SheetServing : public LocalConfigTest {
protected:
    /// The reply members of a player-data request with these form fields, straight from the store.
    Engine::Json Reply(const Engine::HttpFields& form) { return Engine::Json::Parse(ReplyText(form)); }
    // Opens the database anew for each call, so it sees the edits made through other connections.
    // The envelope joins the reply's members with the part already written as text, which is why
    // the result is text and not a Json value.
    std::string ReplyText(const Engine::HttpFields& form) {
        GameDatabase database(file);
        EndpointCall call{*game, database, form, {}, game->now()};
        Kelvo::Local::ConfigurationReply::AddSheets(call);
        return Kelvo::Local::Envelope(1, call.reply, call.writtenReply);
    }
    static std::vector<std::string> Names(const Engine::Json& reply) {
        std::vector<std::string> names;
        // The sheets member must be present even when nothing is sent, since it is read without a
        // check.
        for (const Engine::Json& sheet : reply.Find("sheets")->items())
            names.push_back(sheet.Find("sheetId")->AsString());
        return names;
    }
    void SetUp() override {
        LocalConfigTest::SetUp();
        StartGameServer();
    }
};

TEST_F(SheetServing, SendsOnlyWhatChangedAfterThePostedVersion) {
    const Engine::HttpFields current{{"variant", "base"}, {"timestamp", "5"}, {"sendOnlyDiffSheets", "True"}};
    EXPECT_TRUE(Names(Reply(current)).empty());
    // Version 0 is older than every sheet, so even a request for the difference gets both.
    EXPECT_EQ(Names(Reply({{"variant", "base"}, {"timestamp", "0"}, {"sendOnlyDiffSheets", "True"}})),
              (std::vector<std::string>{"OtherConfig", "ProbeConfig"}));
    // The client is up to date here, but without sendOnlyDiffSheets the posted version does not
    // narrow the reply.
    EXPECT_EQ(Names(Reply({{"variant", "base"}, {"timestamp", "5"}})).size(), 2u) << "only on request of the diff";

    EXPECT_EQ(EditServerSheet("ProbeConfig", ConfigTests::Sheet({{"first", "9", "9", "9", "true", "x"}})), 6);
    const Engine::Json reply = Reply(current);
    ASSERT_EQ(Names(reply), std::vector<std::string>{"ProbeConfig"});
    const Engine::Json& sheet = reply.Find("sheets")->items()[0];
    EXPECT_EQ(sheet.Find("timestamp")->AsInt(), 6);
    EXPECT_EQ(sheet.Find("data")->size(), 3u) << "full rows after the names and the skipped row";
    EXPECT_EQ(reply.Find("configuration")->Find("timestamp")->AsInt(), 6);
    // Each sheet keeps its own version: the edit raised ProbeConfig and the overall timestamp to
    // 6, and left OtherConfig at 5.
    EXPECT_EQ(reply.Find("configuration")->Find("sheetVersions")->Find("OtherConfig")->AsString(), "5");
    // ProbeConfig is the one that changed but is not listed, and OtherConfig is listed but
    // unchanged, so nothing is left to send.
    EXPECT_EQ(Names(Reply({{"variant", "base"},
                           {"timestamp", "5"},
                           {"sendOnlyDiffSheets", "True"},
                           {"sheetNames", R"(["OtherConfig"])"}})),
              std::vector<std::string>{})
        << "only the listed sheets";
}

TEST_F(SheetServing, SheetsWrittenOnceReadAsTheStoreHoldsThem) {
    // The quotes test escaping in the written text, and the short row of empty cells must come
    // through as it is stored.
    EditServerSheet("ProbeConfig", ConfigTests::Sheet({{"first", "9", "9", "9", "true", "x \"quoted\""}, {"", ""}}));
    const std::string text = ReplyText({{"variant", "base"}, {"timestamp", "0"}});
    GameDatabase database(file);
    SheetStore store(database);
    Engine::Json expected = Engine::Json::Object();
    expected["id"] = 1;
    expected["sheets"] = Engine::Json::Array();
    for (const SheetStore::Version& entry : store.Versions("base")) {
        Tarnwick::Core::DatabaseSheet sheet;
        sheet.sheetId = entry.name;
        sheet.timestamp = entry.version;
        sheet.data = *store.Data("base", entry.name);
        expected["sheets"].Add(sheet.Write());
    }
    // Taken from the reply itself, so the comparison covers the sheets and the order of members,
    // not the configuration's content.
    expected["configuration"] = *Engine::Json::Parse(text).Find("configuration");
    EXPECT_EQ(text, expected.Dump()) << "the edited copy and the build's sheet, as the rows would be written";
}

TEST_F(SheetServing, OneCellOfASheetIsEditedByItsRowAndColumn) {
    GameDatabase database(file);
    SheetStore store(database);
    EXPECT_EQ(store.EditCell("ProbeConfig", "second", "note", "edited"), 6);
    // Row 0 holds the column names and row 1 is skipped, so first is at 2 and second at 3. Column
    // 5 is note.
    EXPECT_EQ(store.Data("base", "ProbeConfig")->at(3).at(5), "edited");
    EXPECT_EQ(store.Data("base", "ProbeConfig")->at(2).at(5), "a");
    EXPECT_EQ(store.EditCell("ProbeConfig", "first", "count", "4"), 7) << "each edit goes above the last";
    EXPECT_EQ(store.Data("base", "ProbeConfig")->at(3).at(5), "edited") << "an edit starts from the last copy";
    // An unknown row, a column name in the wrong case and an unknown sheet each throw, so a
    // mistyped edit cannot pass unnoticed.
    EXPECT_THROW(store.EditCell("ProbeConfig", "third", "count", "1"), std::invalid_argument);
    EXPECT_THROW(store.EditCell("ProbeConfig", "first", "Count", "1"), std::invalid_argument);
    EXPECT_THROW(store.EditCell("Absent", "first", "count", "1"), std::invalid_argument);
}

TEST_F(SheetServing, ServesARequestedVariantOnlyWhereItExists) {
    EditServerSheet("OtherConfig", ConfigTests::Sheet({{"spring", "1"}}, {"Id", "count"}), "spring");
    // The spring edit raised the version to 6, so the posted 6 is current and the change of
    // variant alone makes the server send sheets.
    const Engine::Json spring = Reply(
        {{"variant", "base"}, {"timestamp", "6"}, {"sendOnlyDiffSheets", "True"}, {"requestedVariant", "spring"}});
    EXPECT_EQ(spring.Find("configuration")->Find("variant")->AsString(), "spring");
    EXPECT_EQ(Names(spring).size(), 2u) << "a changed variant sends every sheet";
    // An unknown variant falls back to base. That is the variant the client already holds, so the
    // difference is empty.
    const Engine::Json autumn = Reply(
        {{"variant", "base"}, {"timestamp", "6"}, {"sendOnlyDiffSheets", "True"}, {"requestedVariant", "autumn"}});
    EXPECT_EQ(autumn.Find("configuration")->Find("variant")->AsString(), "base");
    EXPECT_TRUE(Names(autumn).empty());
}

TEST_F(SheetServing, ABuildWhoseSheetChangedRaisesItsVersion) {
    EXPECT_TRUE(Names(Reply({{"variant", "base"}, {"timestamp", "5"}, {"sendOnlyDiffSheets", "True"}})).empty());
    content->WriteSheet("OtherConfig", "Id,count\nother,2\n");
    // The server reads built-in sheets from the set handed to Use, so the changed file counts once
    // that set is built again. The running server needs no restart.
    UseBuiltIns();
    EXPECT_EQ(Names(Reply({{"variant", "base"}, {"timestamp", "5"}, {"sendOnlyDiffSheets", "True"}})),
              std::vector<std::string>{"OtherConfig"});
}

TEST_F(SheetServing, CommandsReadTheCurrentSheetsAsTheGamesTables) {
    using ConfigTests::ProbeConfig;
    EditServerSheet("ProbeConfig", ConfigTests::Sheet({{"first", "9", "9", "0.5", "true", "x"}}));
    GameDatabase database(file);
    Kelvo::Local::ServerTables tables(database);
    ASSERT_TRUE(tables.Row<ProbeConfig>(ConfigTests::ProbeIds::first));
    EXPECT_EQ(tables.Row<ProbeConfig>(ConfigTests::ProbeIds::first)->count(), 9) << "the edited copy, by row id";
    // An edited copy replaces the whole sheet: rows it leaves out are not filled in from the
    // built-in one.
    EXPECT_FALSE(tables.Row<ProbeConfig>(ConfigTests::ProbeIds::second)) << "the copy lacks the row";
    EXPECT_FALSE(tables.Get<ProbeConfig>("OtherConfig")) << "a sheet of another class";
    EXPECT_FALSE(tables.Get<ProbeConfig>("Absent"));
    EditServerSheet("ProbeConfig", ConfigTests::Sheet({{"first", "", "9", "0.5", "true", "x"}}));
    EXPECT_THROW(Kelvo::Local::ServerTables(database).Get<ProbeConfig>("ProbeConfig"), FormatError)
        << "an empty number cell fails as the client's update does";
    // An empty text is a format error, a null cell reads as 0, and spaces around a number are
    // ignored, so the text 25 with a space on each side gives 25.
    EXPECT_THROW(Kelvo::Local::ServerTables::Int({{"softCost", ""}}, "softCost"), FormatError);
    EXPECT_EQ(Kelvo::Local::ServerTables::Int({{"softCost", std::nullopt}}, "softCost"), 0);
    EXPECT_EQ(Kelvo::Local::ServerTables::Int({{"softCost", " 25 "}}, "softCost"), 25);
}

}  // namespace
}  // namespace LocalConfigTests
