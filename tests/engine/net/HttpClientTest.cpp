/*
 * Runs HttpClient against a small server inside the test and checks forms, files, headers, error
 * replies, ordering, timeouts, cancellation and certificate decisions. Send hands over a request
 * with a callback; the reply is delivered when the test calls Poll, so a test has to keep polling,
 * mostly through Exchange. The server's handler chooses the reply, and its list of received
 * requests shows what really arrived.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Certificate.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TestHttpServer.h"

namespace HttpClientTestSample {
using namespace Engine;
using Testing::TestHttpServer;

/// Polls like the frame loop until the request ends, with a generous bound so that a fault fails instead of hanging.
HttpResponse Exchange(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> result;
    client.Send(std::move(request), [&](const HttpResponse& response) { result = response; });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!result && std::chrono::steady_clock::now() < until) {
        client.Poll();
        // A short sleep keeps the loop from using a whole core while it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(result) << "no answer in time";
    // An empty response after a timeout lets the caller's checks go on and fail normally, instead
    // of reading an optional without a value.
    return result.value_or(HttpResponse{});
}

TEST(HttpClient, PostsAnOrderedFormAndReadsTheReply) {
    TestHttpServer server(
        [](const TestHttpServer::Request& request) { return TestHttpServer::Reply{200, "echo:" + request.body}; });
    HttpClient client;
    // The fields are deliberately not in alphabetical order, so a client that sorted them would
    // fail the body check.
    HttpRequest request =
        HttpRequest::PostForm(server.url("/1-4-2/creategame"), {{"zeta", "1"}, {"name", "Ann & Bo=ß"}, {"alpha", ""}});
    request.headers.emplace_back("fileName", "log.json");
    HttpResponse response = Exchange(client, std::move(request));
    EXPECT_TRUE(response.succeeded()) << response.error;
    // A space becomes %20 rather than a plus sign, "ß" becomes its two UTF-8 bytes %C3%9F, and an
    // empty value keeps its equals sign.
    EXPECT_EQ(response.body, "echo:zeta=1&name=Ann%20%26%20Bo%3D%C3%9F&alpha=");
    EXPECT_EQ(response.Header("x-test"), "yes");
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/1-4-2/creategame");
    EXPECT_EQ(received[0].headers["content-type"], "application/x-www-form-urlencoded");
    // The server's header names are looked up in lower case, although this one was set as
    // "fileName".
    EXPECT_EQ(received[0].headers["filename"], "log.json");
    EXPECT_EQ(UrlForm::Decode(received[0].body), (HttpFields{{"zeta", "1"}, {"name", "Ann & Bo=ß"}, {"alpha", ""}}));
}

TEST(HttpClient, SendsAFileAsTheBodyAndFailsAMissingOne) {
    TestHttpServer server(
        [](const TestHttpServer::Request& request) { return TestHttpServer::Reply{200, request.body}; });
    HttpClient client;
    std::string path = ::testing::TempDir() + "kelvo-upload.json";
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the request reads it.
    std::ofstream(path) << "[\n{\"a\":1}\n]";
    EXPECT_EQ(Exchange(client, HttpRequest::PostFile(server.url(), path)).body, "[\n{\"a\":1}\n]");
    std::remove(path.c_str());
    // A file that cannot be read is reported through the response like a network failure, with no
    // reply and a text in error.
    HttpResponse missing = Exchange(client, HttpRequest::PostFile(server.url(), path));
    EXPECT_FALSE(missing.replied());
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

TEST(HttpClient, RefusesHeadersThatBreakTheirLine) {
    TestHttpServer server([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, "ok"}; });
    HttpClient client;
    // The cases are a line break in a value, which would begin a second header, a line break in a
    // name, and a colon in a name, which would end the name early.
    for (HttpFields headers :
         {HttpFields{{"fileName", "log.json\r\nX-Admin: 1"}}, HttpFields{{"X-A\nB", "1"}}, HttpFields{{"a:b", "1"}}}) {
        HttpRequest request = HttpRequest::Get(server.url());
        request.headers = headers;
        HttpResponse response = Exchange(client, std::move(request));
        EXPECT_FALSE(response.replied());
        EXPECT_NE(response.error.find("header"), std::string::npos);
    }
    // The refusal must come before anything is sent, not after the server has seen the request.
    EXPECT_TRUE(server.received().empty());
}

TEST(HttpClient, GivesStatusAndBodyOfAnErrorReply) {
    TestHttpServer server([](const TestHttpServer::Request& request) {
        return request.path == "/empty" ? TestHttpServer::Reply{404, ""} : TestHttpServer::Reply{500, "{\"code\":7}"};
    });
    HttpClient client;
    HttpResponse failed = Exchange(client, HttpRequest::Get(server.url("/fail")));
    // An error status still counts as a reply; replied and succeeded differ in just this case.
    EXPECT_TRUE(failed.replied());
    EXPECT_FALSE(failed.succeeded());
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body, "{\"code\":7}");
    HttpResponse empty = Exchange(client, HttpRequest::Get(server.url("/empty")));
    EXPECT_EQ(empty.status, 404);
    EXPECT_EQ(empty.body, "");
}

TEST(HttpClient, InTurnSettlesWithoutDeliveringAndDeliversInTheOrderSent) {
    TestHttpServer server(
        [](const TestHttpServer::Request& request) { return TestHttpServer::Reply{200, request.path}; });
    HttpClient client;
    // With this on, requests go out one after another in the order sent, and their replies are
    // delivered in that order.
    client.SendInTurn(true);
    std::vector<std::string> delivered;
    for (const char* path : {"/first", "/second", "/third"})
        client.Send(HttpRequest::Get(server.url(path)), [&](const HttpResponse& r) { delivered.push_back(r.body); });
    const int cancelled = client.Send(HttpRequest::Get(server.url("/never")), [&](const HttpResponse& r) {
        delivered.push_back(r.cancelled ? "cancelled" : r.body);
    });
    // The callback runs inside Cancel, with no Poll, and does not wait for the three requests
    // ahead of it.
    client.Cancel(cancelled);
    ASSERT_EQ(delivered, std::vector<std::string>{"cancelled"});
    delivered.clear();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Settle brings the replies in and returns true once they are all there, but leaves the
    // callbacks to Poll.
    while (!client.Settle() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(delivered.empty()) << "settling handed a reply to its caller";
    EXPECT_EQ(client.pending(), 3u) << "settled replies are pending until they are delivered";
    // One Poll is enough to deliver all three.
    client.Poll();
    EXPECT_EQ(delivered, (std::vector<std::string>{"/first", "/second", "/third"}));
    EXPECT_EQ(client.pending(), 0u);
    std::vector<std::string> paths;
    for (const auto& request : server.received()) paths.push_back(request.path);
    // The list also shows that the cancelled request never reached the server.
    EXPECT_EQ(paths, (std::vector<std::string>{"/first", "/second", "/third"}));
}

TEST(HttpClient, TimesOutAndCancelsWithoutBlocking) {
    // This reply leaves the client waiting, so a request can end only by its timeout or by being
    // cancelled.
    TestHttpServer server([](const TestHttpServer::Request&) { return TestHttpServer::Reply{0, "", true}; });
    HttpClient client;
    HttpRequest request = HttpRequest::Get(server.url());
    request.timeoutSeconds = 0.3;
    auto start = std::chrono::steady_clock::now();
    HttpResponse response = Exchange(client, std::move(request));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(response.replied());
    EXPECT_EQ(response.status, 0);
    // The lower bound is a little under 0.3 to allow for timer precision. The upper one is well
    // under the 20 s of Exchange, so it was the request's own timeout that ended the wait.
    EXPECT_GE(seconds, 0.25);
    EXPECT_LT(seconds, 5);

    std::optional<HttpResponse> cancelled;
    int id = client.Send(HttpRequest::Get(server.url()), [&](const HttpResponse& r) { cancelled = r; });
    client.Poll();
    client.Cancel(id);
    // No Poll has run since Cancel, so the callback must have been called from within it. The test
    // stops here if not, as the next line reads the value.
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->cancelled);
    EXPECT_EQ(client.pending(), 0u);
}

TEST(HttpClient, AwaitsAResponseOrACancellation) {
    TestHttpServer server([](const TestHttpServer::Request& request) {
        return request.path == "/hang" ? TestHttpServer::Reply{0, "", true} : TestHttpServer::Reply{503, "later"};
    });
    HttpClient client;
    Task<HttpResponse> answered = client.SendAsync(HttpRequest::Get(server.url("/busy")));
    CancellationSource source;
    Task<HttpResponse> stopped = client.SendAsync(HttpRequest::Get(server.url("/hang")), source.Token());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answered.IsDone() && std::chrono::steady_clock::now() < until) client.Poll();
    ASSERT_TRUE(answered.IsDone());
    // A 503 is an ordinary result of the task, not an exception.
    EXPECT_EQ(answered.Result().status, 503);
    EXPECT_EQ(answered.Result().body, "later");
    EXPECT_FALSE(stopped.IsDone());
    source.Cancel();
    // Cancelling the source ends the task at once, again without a Poll, and takes the request off
    // the pending count.
    EXPECT_TRUE(stopped.IsCanceled());
    EXPECT_EQ(client.pending(), 0u);

    CancellationSource already;
    already.Cancel();
    // With a token that is already cancelled, the task comes back cancelled straight away.
    EXPECT_TRUE(client.SendAsync(HttpRequest::Get(server.url()), already.Token()).IsCanceled());
}

TEST(HttpClient, LetsTheCertificateHookDecide) {
    auto pinned = Testing::TestCertificate::Make();
    TestHttpServer server([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, "secret"}; }, &pinned);
    HttpClient client;
    // Made in the same way as the pinned one but with different bytes, so a hook that compares
    // bytes can tell them apart.
    auto other = Testing::TestCertificate::Make();
    struct Case {
        const char* name;
        std::function<bool(const Bytes&)> hook;
        bool accepted;
    };
    // In the third case three bytes are too few for a certificate, so FromDer throws inside the
    // hook; that must count as a refusal and not escape to the caller.
    const Case cases[] = {
        {"the pinned certificate", [&](const Bytes& der) { return der == pinned.der; }, true},
        {"another certificate", [&](const Bytes& der) { return der == other.der; }, false},
        {"a check that throws",
         [](const Bytes& der) { return Certificate::FromDer(ByteSpan(der).first(3)) == Certificate(); }, false},
        {"no hook: normal validation refuses a self-signed one", nullptr, false},
    };
    for (const Case& c : cases) {
        HttpRequest request = HttpRequest::Get(server.url());
        request.validateCertificate = c.hook;
        HttpResponse response = Exchange(client, std::move(request));
        EXPECT_EQ(response.succeeded(), c.accepted) << c.name << ": " << response.error;
        // After a refusal the body must be empty, so that nothing from the server reaches the
        // caller.
        EXPECT_EQ(response.body, c.accepted ? "secret" : "") << c.name;
    }
}

}  // namespace HttpClientTestSample
