/*
 * Sends the framework's requests to a scripted local server and checks both the form they post and
 * what their replies change. Exchange is the common path: it scripts one reply, sends the action,
 * runs until it is finished and returns the fields received. Replies with sheets are followed into
 * the config tables, the cache and the data managers, whose calls are noted in one shared list.
 * The config module must be started first, because the actions are built on it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/Json.h"
#include "framework/config/ConfigModuleFixture.h"
#include "framework/core/log/LogModule.h"
#include "framework/server/requests/GetDataServerActionNew.h"
#include "framework/server/requests/LoginServerAction.h"
#include "framework/server/requests/SendLogsAction.h"

namespace RequestsTests {
using namespace Tarnwick::Core;
using ConfigTests::ProbeConfig;
using Engine::New;
using Engine::Ref;
using ServerTests::TestHttpServer;

/// A data manager that notes each reply it is fed, and can refuse one.
class Recorder : public Engine::Object, public IPlayerDataManager<GetDataServerResult> {
public:
    // The list is kept by reference so that several recorders can write to one order; it has to
    // outlive them.
    Recorder(std::vector<std::string>& order, std::string name) : m_Order(order), m_Name(std::move(name)) {}
    void ProcessPlayerData(Ref<GetDataServerResult> result) override {
        m_Order.push_back(m_Name);
        // The call and its result are noted before the throw, so a manager told to fail still
        // counts as having been fed.
        seen = result;
        if (fail) throw std::runtime_error("the record does not fit");
    }
    Ref<GetDataServerResult> seen;
    bool fail = false;

private:
    std::vector<std::string>& m_Order;
    std::string m_Name;
};

class FrameworkRequests : public ConfigTests::ConfigModuleTest {
protected:
    using Action = GetDataServerActionNew<GetDataServerResult>;

    // Makes a new action each time, so managers and a variant set on one do not carry over to the
    // next.
    Ref<Action> PlayerData() { return New<Action>(config, object->GetComponent<PersistenceModule>(), module); }
    /// Sends the action against a reply and runs until it has been handled; gives the form it posted.
    Engine::HttpFields Exchange(Ref<ServerAction> action, std::string replyBody) {
        Engine::HttpFields form;
        std::string path;
        Script([&, replyBody](const TestHttpServer::Request& request) {
            form = Form(request);
            path = request.path;
            return TestHttpServer::Reply{200, replyBody};
        });
        // An error waits for the player's decision; the tests decline it.
        auto errors = Watch<ServerError>();
        Send(std::move(action));
        // A failed action is not done until its error has been decided on, so waiting for the end
        // alone would run out. The loop therefore also stops at an error, which is then cancelled,
        // and the second wait sees the action finish.
        EXPECT_TRUE(RunUntil([&] { return tasks.back().IsDone() || !errors->empty(); }));
        if (!errors->empty()) (*errors)[0]->Cancel();
        EXPECT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
        lastPath = path;
        return form;
    }
    static std::vector<std::string> Keys(const Engine::HttpFields& form) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : form) keys.push_back(key);
        return keys;
    }
    // Gives the first match, and a marker for a missing field so that it differs from one sent
    // empty.
    static std::string Value(const Engine::HttpFields& form, const std::string& name) {
        for (const auto& [key, value] : form)
            if (key == name) return value;
        return "<absent>";
    }
    // Both parts go in as raw JSON: Reply("[]", "null") gives
    // {"id":1,"sheets":[],"configuration":null}, with a real null and not the text.
    static std::string Reply(const std::string& sheets, const std::string& configuration, int code = 1) {
        return R"({"id":)" + std::to_string(code) + R"(,"sheets":)" + sheets + R"(,"configuration":)" + configuration +
               "}";
    }

    std::string lastPath;
    std::vector<std::string> order;
};

TEST_F(FrameworkRequests, EachSendsItsFieldsInOrder) {
    StartConfig();
    // Leaves out the common fields and keeps the rest in the order they were posted, so each
    // comparison shows only what an action adds.
    const auto own = [](const std::vector<std::string>& keys) {
        std::vector<std::string> first;
        for (const std::string& key : keys)
            if (key != "token" && key != "uid" && key != "appVersion" && key != "firebaseId" && key != "appCrashed" &&
                key != "clientVersion" && key != "variant" && key != "timestamp")
                first.push_back(key);
        return first;
    };
    const auto registration = Exchange(New<RegisterOrLoginServerAction>("identity", "en"), R"({"id":1,"token":"t"})");
    EXPECT_EQ(own(Keys(registration)),
              (std::vector<std::string>{"password", "firebaseToken", "timezone", "utcOffset", "isDST", "locale",
                                        "device", "platform", "language", "localeAndRegion"}));
    EXPECT_EQ(Value(registration, "password"), "tenmokul");
    EXPECT_EQ(Value(registration, "variant"), "base");
    EXPECT_EQ(Value(registration, "timestamp"), "5");
    EXPECT_EQ(own(Keys(Exchange(New<LoginServerAction>("identity"), R"({"id":1,"token":"t"})"))),
              std::vector<std::string>{"firebaseToken"});
    EXPECT_EQ(CountLines("#Server# DatabaseResult = Success"), 2u);

    auto playerData = PlayerData();
    // A chosen variant travels as requestedVariant, the last of the action's own fields below.
    playerData->SetConfigsVariant("spring");
    const auto form = Exchange(playerData, Reply("[]", "null"));
    EXPECT_EQ(own(Keys(form)),
              (std::vector<std::string>{"sendOnlyDiffSheets", "timezone", "utcOffset", "isDST", "locale", "device",
                                        "platform", "sheetNames", "localeAndRegion", "requestedVariant"}));
    EXPECT_EQ(Value(form, "sendOnlyDiffSheets"), "True");
    // All sheet names go in one field, as a JSON array.
    EXPECT_EQ(Value(form, "sheetNames"), R"(["OtherConfig","ProbeConfig"])");
    // Without a user id the path ends in the word null.
    EXPECT_EQ(SendLogsAction(nullptr, std::nullopt).id(), "sendfilelogs/null");
}

TEST_F(FrameworkRequests, APlayerDataReplyRefillsTablesCachesThemAndFeedsTheManagers) {
    StartConfig();
    // Taken before the exchange, so it shows whether the reply refills the existing row or puts
    // another in its place.
    const Ref<ConfigTests::ProbeRow> held = Probe()->GetRow(ConfigTests::ProbeIds::first);
    auto action = PlayerData();
    auto first = New<Recorder>(order, "first");
    auto second = New<Recorder>(order, "second");
    action->AddPlayerDataManager(first);
    action->AddPlayerDataManager(second);
    // The list mixes three cases: a sheet with a table here, a null entry and a sheet without a
    // table. The first line of data names the columns, and the values for "first" come from the
    // third. The null is logged and skipped, and the unknown sheet is listed as received but not
    // cached.
    Exchange(action, Reply(R"([{"sheetId":"ProbeConfig","timestamp":12,"data":[["Id","count","big","ratio","flag",
        "note"],["x"],["first","7","1","1","true"," "]]},null,{"sheetId":"Missing","timestamp":3,"data":[["Id"]]}])",
                           R"({"variant":"base","timestamp":12,"sheetVersions":{"OtherConfig":"6-1"},
                               "clientVersion":"0.1.0"})"));
    EXPECT_TRUE(tasks.back().Result()->isSuccess());
    EXPECT_EQ(held->count(), 7) << "a row held from before shows the new value";
    EXPECT_EQ(held->note(), "") << "a single space is an empty cell";
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(first->seen, action->serverResult());
    EXPECT_EQ(CountLines("#Server# Received sheets: ProbeConfig: 12,Missing: 3"), 1u);
    EXPECT_EQ(CountLines("Received null config"), 1u);
    // The configuration expects version 6-1 of a sheet that was not sent, while the one held is 5,
    // so the difference is logged.
    EXPECT_EQ(CountLines("Config OtherConfig has saved in local data or in build 5 but expected is 6-1"), 1u);
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 12);
    EXPECT_EQ(config->GetConfigurationsData()->configsVersions().at("ProbeConfig"), 12);
    EXPECT_TRUE(config->GetConfigurationsData()->cache().Exists("ProbeConfig"));
    EXPECT_FALSE(config->GetConfigurationsData()->cache().Exists("Missing"));
}

TEST_F(FrameworkRequests, AFailedConfigurationCostsTheSheetsNotThePlayerData) {
    StartConfig();
    auto action = PlayerData();
    auto manager = New<Recorder>(order, "manager");
    action->AddPlayerDataManager(manager);
    // "x" cannot be read as a count, so the sheet is not applied: the row keeps its 1 and nothing
    // is cached. The manager is fed all the same.
    Exchange(action, Reply(R"([{"sheetId":"ProbeConfig","timestamp":12,"data":[["Id","count"],[],["first","x"]]}])",
                           R"({"variant":"base","timestamp":12,"clientVersion":"0.1.0"})"));
    EXPECT_EQ(Probe()->rows.at(0)->count(), 1);
    EXPECT_FALSE(config->GetConfigurationsData()->cache().Exists("ProbeConfig"));
    EXPECT_EQ(order.size(), 1u);

    // Without a sheet list nothing is applied, and the managers are still fed.
    Exchange(PlayerData(), R"({"id":1})");
    EXPECT_EQ(CountLines("#Server# Received sheets: null"), 1u);

    // An error reply applies no sheets; a manager that fails fails the request.
    auto refused = PlayerData();
    refused->AddPlayerDataManager(manager);
    // This sheet has no rows after its two leading lines, so the two rows still in the table show
    // that it was not applied.
    Exchange(refused, Reply(R"([{"sheetId":"ProbeConfig","timestamp":14,"data":[["Id"],[]]}])", "null", 9999));
    EXPECT_EQ(Probe()->rows.size(), 2u) << "the built-in rows stay";
    auto failing = PlayerData();
    manager->fail = true;
    failing->AddPlayerDataManager(manager);
    Exchange(failing, Reply("[]", "null"));
    ASSERT_TRUE(failing->error());
    // The manager's exception does not escape; it ends up as a client error on the action.
    EXPECT_EQ(failing->error()->error(), "ID_ErrorOnClient");
    // One call comes from the first exchange and one from the failing manager. The refused reply
    // added none.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(FrameworkRequests, ALogUploadNotesItsId) {
    StartConfig();
    auto logs = object->AddComponent<LogModule>();
    // The stream is a temporary that closes at the end of this statement, so the line is on disk
    // before the upload begins.
    std::ofstream(LogModule::logsPath()) << "a line of the log";
    // The user id given here becomes the end of the path, and the logId of the reply is stored in
    // the log module.
    Exchange(New<SendLogsAction>(logs, std::string("100001")), R"({"id":1,"logId":"L-7"})");
    EXPECT_NE(lastPath.find("/sendfilelogs/100001"), std::string::npos);
    EXPECT_EQ(logs->logId, "L-7");
    EXPECT_EQ(CountLines("#Server# Logs sent success! Log Id = L-7"), 1u);
}

}  // namespace RequestsTests
