/*
 * Posts support forms to the server's issue address and checks which of them are filed. File
 * encodes the fields as a multipart form, adds the credential and polls the client until a reply
 * arrives; Issues then reads the stored issues from the database, so a test checks both the reply
 * and its effect. The configured desk key has to match the credential sent.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/net/MultipartForm.h"
#include "local/server/support/SupportDesk.h"

namespace SupportDeskTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The support desk beside the local server, over real HTTP: it files an issue only for its own credential.
class SupportDeskTest : public LocalServerFixture {
protected:
    static constexpr const char* kDeskKey = "desk credential of the test";

    void Configure(GameServerSettings& settings) override { settings.deskKey = kDeskKey; }

    Engine::HttpResponse File(const std::string& credential, const Engine::HttpFields& fields) {
        const auto form = Engine::MultipartForm::Encode(fields);
        auto request = Engine::HttpRequest::PostRaw(
            server->address() + std::string(SupportDesk::kIssues) + "?platform-type=android", form.body,
            form.contentType);
        // The credential follows "Basic " exactly as given, without any encoding, and is compared
        // with the key from Configure.
        request.headers.emplace_back("Authorization", "Basic " + credential);
        Engine::HttpClient client;
        std::optional<Engine::HttpResponse> result;
        client.Send(request, [&](const Engine::HttpResponse& response) { result = response; });
        // The callback sets `result` from within Poll, so the loop has to keep polling. After ten
        // seconds without a reply the caller gets a default response instead of a hang.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !result && std::chrono::steady_clock::now() < until;) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result.value_or(Engine::HttpResponse{});
    }
    Json Issues() {
        Json issues;
        server->Operate([&](GameDatabase& database) { issues = SupportDesk::Issues(database); });
        return issues;
    }
    static Engine::HttpFields Deletion(const std::string& email) {
        return {{"platform-type", "android"},
                {"email", email},
                {"title", "Account deletion"},
                {"message-body", "Account with player ID : 7 requests account and personal data deletion."},
                {"custom_fields", R"({"Player ID":{"type":"singleline", "value":"7"}})"}};
    }
};

TEST_F(SupportDeskTest, AnIssueWithTheDesksCredentialIsFiledWithItsFields) {
    const auto reply = File(kDeskKey, Deletion("ann@example.org"));
    ASSERT_TRUE(reply.succeeded()) << reply.status << " " << reply.body;
    const Json issues = Issues();
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].Find("fields")->Find("email")->AsString(), "ann@example.org");
    EXPECT_EQ(issues[0].Find("fields")->Find("title")->AsString(), "Account deletion");
}

TEST_F(SupportDeskTest, RequestsWithoutTheCredentialOrTheFieldsAreRefusedAndFileNothing) {
    EXPECT_EQ(File("another credential", Deletion("ann@example.org")).status, 401);
    // An empty credential still sends the header, with nothing after "Basic ".
    EXPECT_EQ(File("", Deletion("ann@example.org")).status, 401);
    // The credential is right here, so the status tells of the missing fields: 422 instead of 401.
    EXPECT_EQ(File(kDeskKey, {{"email", "ann@example.org"}}).status, 422);
    // Counted after all three refusals, so one check covers them together.
    EXPECT_EQ(Issues().size(), 0u);
}

}  // namespace SupportDeskTests
