/*
 * Checks certificate pinning on two levels: by handing DER bytes straight to the handler, and by
 * sending a request through the module to a TLS loopback server. In the second test, the same
 * served certificate is met first with a foreign pin and then with its own, so only the pin
 * decides the outcome.
 */
#include "ServerFixture.h"

#include "engine/net/TestCertificate.h"
#include "framework/server/environment/ProjectCertificateHandler.h"

namespace ServerTests {
using Engine::Testing::TestCertificate;

TEST(ProjectCertificateHandler, AcceptsOnlyThePinnedBytes) {
    const TestCertificate pinned = TestCertificate::Make();
    const TestCertificate other = TestCertificate::Make();
    ProjectCertificate asset;
    asset.certificate = pinned.certificatePem;
    ProjectCertificateHandler handler(asset);
    EXPECT_TRUE(handler.ValidateCertificate(pinned.der));
    EXPECT_FALSE(handler.ValidateCertificate(other.der));
    Engine::Bytes changed = pinned.der;
    // Flips one bit in the last byte, so length and all earlier bytes still match; a comparison
    // that stopped short would accept it.
    changed.back() ^= 1;
    // A changed byte may spoil the encoding too; either way the server is refused.
    bool accepted = false;
    try {
        accepted = handler.ValidateCertificate(changed);
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(accepted);
    ProjectCertificate broken;
    broken.certificate = "not a certificate";
    EXPECT_ANY_THROW(ProjectCertificateHandler(broken).ValidateCertificate(pinned.der));
}

TEST_F(ServerTest, OverTlsThePinnedCertificateIsAcceptedAndAnyOtherRefused) {
    const TestCertificate served = TestCertificate::Make();
    TestHttpServer tls([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":1})"}; },
                       &served);
    // StartModule copies this list, so it is set before the loop.
    timeOuts = {2};
    for (bool pinTheServed : {false, true}) {
        StartModule();
        // Makes tasks[0] the request of this pass.
        tasks.clear();
        module->enviroment()->url = tls.url("");
        module->enviroment()->certificate = New<ProjectCertificate>();
        module->enviroment()->certificate->certificate =
            pinTheServed ? served.certificatePem : TestCertificate::Make().certificatePem;
        auto errors = Watch<ServerNetworkError>();
        auto request = Send(New<ProbeAction>().As<ServerAction>());
        ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone() || !errors->empty(); }));
        EXPECT_EQ(errors->empty(), pinTheServed);
        // A refused request waits for a decision; without Cancel its task would not end.
        if (!errors->empty()) (*errors)[0]->Cancel();
        ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
        EXPECT_EQ(request->isSuccess(), pinTheServed);
    }
}

}  // namespace ServerTests
