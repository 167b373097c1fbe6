/*
 * Feeds reply texts straight into an action's OnResponse, with no request sent, and checks what
 * the action holds afterwards: an error of a certain class, a parsed result, or both. The tests
 * share the fixture's module, which supplies the error mapping, and the captured log lines.
 * Together they fix three outcomes: a text that is no usable reply gives an error without a
 * result, a reply with a failing id gives an error and keeps the result, and a success is applied
 * once.
 */
#include "ServerFixture.h"

namespace ServerTests {

class NamedCodes : public IServerErrorParser {
public:
    Ref<ServerError> ParseError(const Ref<DatabaseResultObject>& result) override {
        // The empty return leaves the id to the module's own mapping: with this parser installed
        // for the whole table, 7000 becomes ID_GameOwnError while 3000 still becomes
        // ID_ExpiredOrBadToken.
        if (result->id == static_cast<DatabaseResult>(7000)) return New<ServerError>("ID_GameOwnError", true);
        return {};
    }
};

TEST_F(ServerTest, EachReplyGivesItsErrorKind) {
    struct Case {
        std::string reply;
        std::string type;
        std::string text;
        bool canRetry;
        bool info;
        bool hasResult;
    };
    // An object without an id is still a result, so {"token":"x"} ends like the unknown id 12345.
    // An id that is not a number gives no result; with "message" and "path" beside it, the reply
    // is reported as ID_ErrorOnServer rather than as a parsing error.
    const std::vector<Case> cases{
        {R"({"id":1020})", "Tarnwick::Core::AccountUsedOnOtherDeviceServerError", "ID_AccountBeingUsedOtherDevice",
         false, false, true},
        {R"({"id":3000})", "Tarnwick::Core::ServerResultError", "ID_ExpiredOrBadToken", false, false, true},
        {R"({"id":3001})", "Tarnwick::Core::OldClientServerError", "ID_PleaseUpdateYourClient", false, false, true},
        {R"({"id":4052})", "Tarnwick::Core::InAppValidationFailed", "ID_InAppValidationFailed", false, false, true},
        {R"({"id":4072})", "Tarnwick::Core::NameAlreadyTakenServerError", "ID_ThisNameIsAlreadyTaken", false, true,
         true},
        {R"({"id":4133})", "Tarnwick::Core::NameAlreadyTakenServerError", "ID_ThisNameIsAlreadyTaken", false, true,
         true},
        {R"({"id":4079})", "Tarnwick::Core::PlayerBannedServerError", "", false, true, true},
        {R"({"id":4131})", "Tarnwick::Core::ServerSideError", "ID_ErrorOnServer", true, false, true},
        {R"({"id":4156})", "Tarnwick::Core::MaintenanceServerError", "", false, true, true},
        {R"({"id":9999})", "Tarnwick::Core::ServerResultError", "ID_TooManyServerRequests", true, false, true},
        {R"({"id":12345})", "Tarnwick::Core::ServerResultError", "ID_ErrorBetweenClientServer", false, false, true},
        {R"({"token":"x"})", "Tarnwick::Core::ServerResultError", "ID_ErrorBetweenClientServer", false, false, true},
        {R"({"id":7000})", "Tarnwick::Core::ServerError", "ID_GameOwnError", true, false, true},
        {"", "Tarnwick::Core::ServerParsingError", "ID_ParsingError", false, false, false},
        {"null", "Tarnwick::Core::ServerParsingError", "ID_ParsingError", false, false, false},
        {"[1,2]", "Tarnwick::Core::ServerParsingError", "ID_ParsingError", false, false, false},
        {"<html><body>Bad gateway</body></html>", "Tarnwick::Core::ServerParsingError", "ID_ParsingError", false, false,
         false},
        {R"({"id":"one","message":"boom","path":"/x"})", "Tarnwick::Core::ServerSideError", "ID_ErrorOnServer", false,
         false, false},
    };
    NamedCodes parser;
    module->SetServerErrorParser(&parser);
    for (const Case& c : cases) {
        auto action = New<ProbeAction>();
        action->OnResponse(c.reply, *module);
        ASSERT_TRUE(action->error()) << c.reply;
        EXPECT_EQ(action->error()->GetType().fullName, c.type) << c.reply;
        EXPECT_EQ(action->error()->error(), c.text) << c.reply;
        EXPECT_EQ(action->error()->canRetry(), c.canRetry) << c.reply;
        EXPECT_EQ(action->error()->isInfoError(), c.info) << c.reply;
        EXPECT_EQ(bool(action->serverResult()), c.hasResult) << c.reply;
        // OnSuccess must not run for a reply that ends in an error, even where a result was
        // parsed.
        EXPECT_EQ(action->applied, 0) << c.reply;
    }
}

TEST_F(ServerTest, TheDevelopersLineCarriesTheReasonAndTheReplyWithoutSecrets) {
    auto action = New<ProbeAction>();
    const std::string reply = R"({"id":4051,"error":"receipt used","token":"abc123"})";
    action->OnResponse(reply, *module);
    auto failed = action->error().As<InAppValidationFailed>();
    ASSERT_TRUE(failed);
    // 4051 shares its error class with 4052 from the table above, so the code itself is read back
    // from the error.
    EXPECT_EQ(static_cast<int>(failed->result()), 4051);
    EXPECT_EQ(CountLines("Reason = receipt used !"), 1u);
    // The match stops after the id, because the rest of the logged reply differs from the text
    // received: the token's value must be gone from it.
    EXPECT_EQ(CountLines("Full response for developers = {\"id\":4051"), 1u);
    EXPECT_EQ(CountLines("abc123"), 0u);

    // Drops the lines of the first reply, so that the counts below belong to the HTML reply alone.
    lines.clear();
    New<ProbeAction>()->OnResponse("<html>oops</html>", *module);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("error") || l.starts_with("exception"); }),
              3)
        << ::testing::PrintToString(lines);
    EXPECT_EQ(CountLines("Error While parsing ServerErrorObject, its not a valid ServerObject!"), 1u);
}

TEST_F(ServerTest, TheEnvelopeTellsAbsentFromEmptyUnderBothKeys) {
    struct Case {
        std::string reply;
        bool hasData, hasBuffers;
        size_t buffers;
    };
    // The envelope has a short and a long name for each member: "d" or "data", "bfs" or
    // "processedBuffers". The second row sends empty objects, which must count as present with
    // size 0, unlike the first row, where the members are absent.
    for (const Case& c :
         {Case{R"({"id":1})", false, false, 0}, Case{R"({"id":1,"d":{},"bfs":{}})", true, true, 0},
          Case{R"({"id":1,"data":{"a":"b"},"processedBuffers":{"1-2":{"id":1},"3-4":{"id":3000}}})", true, true, 2}}) {
        auto action = New<ProbeAction>();
        action->OnResponse(c.reply, *module);
        EXPECT_TRUE(action->isSuccess()) << c.reply;
        const auto& result = action->serverResult();
        EXPECT_EQ(result->data.has_value(), c.hasData) << c.reply;
        ASSERT_EQ(result->processedBuffers.has_value(), c.hasBuffers) << c.reply;
        // Counts entries whatever their code: the batch answered with 3000 is listed beside the
        // one answered with 1, which gives 2.
        if (c.hasBuffers) EXPECT_EQ(result->processedBuffers->size(), c.buffers);
        EXPECT_EQ(result->token, "") << "a member the reply lacks keeps its default";
        EXPECT_EQ(action->applied, 1);
    }
}

TEST_F(ServerTest, AFailingApplyBecomesAClientErrorAndKeepsTheResult) {
    auto action = New<ProbeAction>();
    action->failOnSuccess = true;
    // An action without a reply already reports success, so isSuccess says something about the
    // server only after OnResponse.
    EXPECT_TRUE(action->isSuccess()) << "success before any reply";
    action->OnResponse(R"({"id":1,"token":"t"})", *module);
    ASSERT_TRUE(action->error());
    EXPECT_EQ(action->error()->error(), "ID_ErrorOnClient");
    EXPECT_FALSE(action->error()->canRetry());
    // The result was parsed before OnSuccess threw, and the error set afterwards does not clear
    // it.
    EXPECT_EQ(action->serverResult()->token, "t");
    // The text is that of the exception thrown by ProbeAction::OnSuccess, which is logged in two
    // lines.
    EXPECT_EQ(CountLines("the reply does not fit the model"), 2u);
}

}  // namespace ServerTests
