#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestHttpServer.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Ping.h"

namespace {
using Engine::Ping;
using Engine::Testing::TestHttpServer;

void PollUntilFinished(const Ping& ping) {
    for (int i = 0; i < 5000 && !ping.isFinished(); ++i) {
        Engine::HttpClient::Shared().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Ping, AnyAnswerReachesTheHostInAtLeastAMillisecondAndNoAnswerDoesNot) {
    // Any status says the host is there, a refusal included.
    TestHttpServer refusing([](const TestHttpServer::Request&) { return TestHttpServer::Reply{405, "no"}; });
    Ping answered(refusing.url());
    PollUntilFinished(answered);
    EXPECT_TRUE(answered.isDone());
    EXPECT_GE(answered.time(), 1);

    // A server that drops the connection, as one that is down does, was never reached.
    TestHttpServer silent([](const TestHttpServer::Request&) { return TestHttpServer::Reply{0, "", true}; });
    Ping unanswered(silent.url(), 0.3);
    PollUntilFinished(unanswered);
    EXPECT_TRUE(unanswered.isFinished());
    EXPECT_FALSE(unanswered.isDone());
    EXPECT_EQ(unanswered.time(), -1);
}

}  // namespace
