/*
 * Checks that a phone account changes hands only on a complete sign-in reply. A small HTTP server
 * answers each request with the text currently held by the test, and the service under test sends
 * its sign-ins there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/TestHttpServer.h"
#include "engine/platform/TestFolder.h"
#include "framework/core/FrameworkFixture.h"
#include "local/phone/accounts/PhoneAccountService.h"

namespace PhoneTests {
using Engine::Testing::TestHttpServer;

/// An account service that opens one session and then answers sign-ins with whatever a test gives it.
class PhoneAccountInstanceTest : public FrameworkTests::FrameworkTest {
protected:
    // Runs a frame and sleeps 1 ms, at most 2000 times, so the reply has about two seconds or more
    // to arrive. False means that the task failed or is still not done.
    bool Finish(const Engine::Task<>& task) {
        for (int i = 0; i < 2000 && !task.IsDone(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.IsSucceeded();
    }

    // Declared before the server, whose handler reads it, so it exists before the first request
    // and outlives the server.
    std::string nextReply = R"({"id":1,"session":"s-1","user":{"userId":"acc-1","displayName":"Ann"}})";
    TestHttpServer server{[this](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, nextReply}; }};
    Engine::Testing::TestFolder folder{"phone-account-instance"};
    Engine::Ref<Kelvo::Local::PhoneAccountService> service =
        Engine::New<Kelvo::Local::PhoneAccountService>(server.url("/accountservice/"), folder.path() / "accounts");
};

TEST_F(PhoneAccountInstanceTest, ASignInAnsweredWithoutASessionOrAccountFailsAndKeepsTheSignedInAccount) {
    auto instance = service->DefaultInstance();
    ASSERT_TRUE(Finish(instance->SignInAnonymouslyAsync()));
    ASSERT_EQ(instance->currentUser()->userId, "acc-1");
    // The first reply has a user but no session, the second a session but no user. Both come with
    // status 200, so only their content can make the sign-in fail.
    for (const char* reply : {R"({"id":1,"user":{"userId":"acc-2"}})", R"({"id":1,"session":"s-2"})"}) {
        SCOPED_TRACE(reply);
        nextReply = reply;
        EXPECT_FALSE(Finish(instance->SignInAnonymouslyAsync()));
        EXPECT_EQ(instance->currentUser()->userId, "acc-1");
    }
}

}  // namespace PhoneTests
