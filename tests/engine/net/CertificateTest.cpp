/*
 * Makes self-signed certificates on the spot and checks that the DER and PEM forms decode to equal
 * values, and that damaged input throws CryptoError.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/data/CryptoError.h"
#include "engine/net/Certificate.h"
#include "engine/net/TestCertificate.h"

namespace CertificateTestSample {
using namespace Engine;

TEST(Certificate, DecodesDerAndPem) {
    auto made = Testing::TestCertificate::Make("kelvo.test");
    Certificate fromDer = Certificate::FromDer(made.der);
    Certificate fromPem = Certificate::FromPem(made.certificatePem);
    EXPECT_EQ(fromDer, fromPem);
    EXPECT_EQ(fromDer.subject(), "CN=kelvo.test");
    EXPECT_EQ(fromDer.issuer(), "CN=kelvo.test");
    EXPECT_GT(fromDer.publicKey().size(), 64u);
    int64_t now = std::time(nullptr);
    EXPECT_LE(fromDer.notBefore(), now);
    EXPECT_GT(fromDer.notAfter(), now);
    // A separately made certificate must compare unequal, or the equality above would prove
    // little.
    EXPECT_FALSE(fromDer == Certificate::FromDer(Testing::TestCertificate::Make().der));

    // DER states its own length, so one missing byte has to be noticed.
    Bytes cut(made.der.begin(), made.der.end() - 1);
    EXPECT_THROW(Certificate::FromDer(cut), CryptoError);
    EXPECT_THROW(Certificate::FromPem("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"), CryptoError);
}

}  // namespace CertificateTestSample
