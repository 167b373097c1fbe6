/*
 * Checks how server reply codes become game errors. Parse feeds hand-built replies straight to the
 * parser, which returns a typed error for codes the game handles and null for the rest. Two tests
 * go further: one passes raw replies through an action to see which error lines are allowed, and
 * the other sends a real request to see which error gets published.
 */
#include <functional>

#include "engine/drive/ErrorWatch.h"
#include "engine/drive/Monkey.h"
#include "engine/tasks/FrameDriver.h"
#include "framework/server/ServerFixture.h"
#include "game/start/server/errors/InfoServerError.h"
#include "game/start/server/errors/ServerErrorParser.h"

namespace ServerErrorParserTests {
using namespace ServerTests;
using namespace Kelvo;

class ErrorParsing : public ServerTest {
protected:
    // The base setup runs first because the parser is constructed with the fixture's module.
    // Construct alone does not install the parser there; the tests that need that call
    // SetServerErrorParser or InitAsync.
    void SetUp() override {
        ServerTest::SetUp();
        holder = Engine::GameObject::Create("Parser");
        parser = holder->AddComponent<ServerErrorParser>();
        parser->Construct(module);
    }
    // Leaving out data gives a reply with no data at all, which is a different case from data
    // lacking a key. The text "refused" turns up again in the parser's log line.
    Ref<ServerError> Parse(int32_t code, std::optional<Engine::OrderedMap<std::string, std::string>> data = {}) {
        auto reply = New<DatabaseResultObject>();
        reply->id = static_cast<DatabaseResult>(code);
        reply->error = "refused";
        reply->data = std::move(data);
        return parser->ParseError(reply);
    }
    Ref<Engine::GameObject> holder;
    Ref<ServerErrorParser> parser;
};

TEST_F(ErrorParsing, EachGameCodeGivesItsInformationErrorWithoutRetry) {
    using Check = std::function<bool(const Ref<ServerError>&)>;
    // The tag carries the error type into the lambda, and the returned Check remembers it, so one
    // table can hold checks for unrelated classes.
    auto is = [](auto tag) -> Check {
        using T = typename decltype(tag)::type;
        return [](const Ref<ServerError>& error) { return error.Is<T>(); };
    };
    struct Case {
        std::vector<int32_t> codes;
        Check check;
    };
    // Several codes may share a class, and the groups are not ranges: 4203 is listed and 4204 is
    // not.
    const std::vector<Case> cases = {
        {{4093}, is(std::type_identity<PlayerDoesntExists>{})},
        {{4100, 4143, 4144}, is(std::type_identity<AlreadyInAllianceServerError>{})},
        {{4103}, is(std::type_identity<KickedOutOfAllianceServerError>{})},
        {{4104}, is(std::type_identity<AllianceRankNotHighEnoughServerError>{})},
        {{4105, 4106, 4132}, is(std::type_identity<AllianceInputServerError>{})},
        {{4110}, is(std::type_identity<AllianceIsFullServerError>{})},
        {{4112, 4120}, is(std::type_identity<OtherPlayerNotInAllianceServerError>{})},
        {{4114}, is(std::type_identity<AllianceJoinRequestLockedServerError>{})},
        {{4122}, is(std::type_identity<AllianceTooManyOfficersServerError>{})},
        {{4123}, is(std::type_identity<AllianceTooManyDeputiesServerError>{})},
        {{4145}, is(std::type_identity<AlreadyInAllianceDuringAcceptRequestServerError>{})},
        {{4203, 4205, 4206, 4207, 4208}, is(std::type_identity<GiftCode::WrongGiftCodeServerError>{})},
    };
    for (const Case& c : cases)
        for (int32_t code : c.codes) {
            // Each code gets an alliance name, so those that read it do not take the path for a
            // missing name.
            Ref<ServerError> error = Parse(code, Engine::OrderedMap<std::string, std::string>{{"allianceName", "W"}});
            ASSERT_TRUE(error) << code;
            EXPECT_TRUE(c.check(error)) << code;
            EXPECT_TRUE(error->isInfoError()) << code;
            EXPECT_FALSE(error->canRetry()) << code;
            // Only AlreadyInAllianceServerError has error text of its own; the others must leave
            // it empty. For 4100 both sides are false, for 4110 both are true.
            EXPECT_EQ(error->error().empty(), !error.Is<AlreadyInAllianceServerError>()) << code;
        }
    // Five codes share the gift code error, so it keeps the original code to tell them apart. It
    // also parses without data.
    EXPECT_EQ(Parse(4207).As<GiftCode::WrongGiftCodeServerError>()->errorId, static_cast<DatabaseResult>(4207));
}

TEST_F(ErrorParsing, AMonkeyPassesTheErrorLineOfACodeTheGameHandlesButNoOther) {
    // Installed by hand because this test calls OnResponse directly and never starts the parser.
    module->SetServerErrorParser(parser.get());
    Engine::ErrorWatch watch;
    for (const std::string& pattern : Engine::Monkey::Allowed()) watch.Allow(pattern);
    // The first two codes are in the table above and their lines must be let through. 4101 is not
    // in it, and 41000 begins with the digits of 4100, so a pattern that matched only a prefix
    // would wrongly let it pass.
    for (const char* reply : {R"({"id":4100,"d":{"allianceName":"Dust Runners"},"bfs":{}})", R"({"id":4207})",
                              R"({"id":4101,"d":{}})", R"({"id":41000})"})
        New<ProbeAction>()->OnResponse(reply, *module);
    const std::vector<std::string> unallowed = watch.TakeUnallowed();
    // Four replies minus the two handled codes leave two lines, in the order the replies were
    // given.
    ASSERT_EQ(unallowed.size(), 2u);
    EXPECT_NE(unallowed[0].find("Client-Server error."), std::string::npos) << unallowed[0];
    EXPECT_NE(unallowed[0].find(R"({"id":4101,)"), std::string::npos) << unallowed[0];
    EXPECT_NE(unallowed[1].find(R"({"id":41000})"), std::string::npos) << unallowed[1];
}

TEST_F(ErrorParsing, OtherCodesAreLeftToTheFramework) {
    // Many of these sit right beside handled codes, such as 4101 after 4100 and 4209 after 4208,
    // so widening a case into a range would fail here.
    for (int32_t code : {0, 2, 4101, 4102, 4107, 4108, 4109, 4111, 4113, 4115, 4119, 4121, 4204, 4209})
        EXPECT_FALSE(Parse(code)) << code;
}

TEST_F(ErrorParsing, TheAllianceNameComesFromTheReplyOrIsEmptyWithAnErrorLine) {
    EXPECT_EQ(Parse(4100, Engine::OrderedMap<std::string, std::string>{{"allianceName", "Wolves"}})
                  .As<AlreadyInAllianceServerError>()
                  ->allianceName,
              "Wolves");
    // From here on each parse lacks the name in its own way, first without data and then with data
    // under another key. Each must still return an error, with an empty name and one log line.
    Engine::LogCapture log;
    auto withoutData = Parse(4143).As<AlreadyInAllianceServerError>();
    auto withoutName = Parse(4144, Engine::OrderedMap<std::string, std::string>{{"other", "x"}});
    EXPECT_EQ(withoutData->allianceName, "");
    EXPECT_EQ(withoutName.As<AlreadyInAllianceServerError>()->allianceName, "");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "refused does not contains alliance name");
}

TEST_F(ErrorParsing, OnceStartedTheModulePublishesTheGameErrorInsteadOfItsGenericOne) {
    Script([](const TestHttpServer::Request&) {
        return TestHttpServer::Reply{200, R"({"id":4100,"error":"taken","d":{"allianceName":"Wolves"}})"};
    });
    auto published = Watch<ServerError>();
    // Starting the parser installs it in the module and finishes at once, so no frames are needed
    // before sending.
    ASSERT_TRUE(parser->InitAsync().IsDone());
    auto request = Send(New<ProbeAction>("joinalliance").As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    // Exactly one error shows that the generic one is not published alongside the game's own.
    ASSERT_EQ(published->size(), 1u);
    EXPECT_EQ((*published)[0].As<AlreadyInAllianceServerError>()->allianceName, "Wolves");
    EXPECT_FALSE(request->isSuccess());

    // Destroying the object that holds the parser must clear the module's pointer, which would
    // otherwise refer to a dead component.
    Engine::DestroyImmediate(*holder);
    EXPECT_EQ(module->serverErrorParser(), nullptr);
}

}  // namespace ServerErrorParserTests
