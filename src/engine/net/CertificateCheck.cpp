/*
 * Hands the verdict on a TLS peer to the caller's function by replacing OpenSSL's own chain
 * verification. The outcome goes back as 1 or 0, and the reason for a refusal stays here to be
 * read after the handshake.
 */
#include "engine/net/CertificateCheck.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace Engine {

void CertificateCheck::InstallOn(void* context) {
    // Without peer verification a client's handshake would go on despite a refusal.
    SSL_CTX_set_verify(static_cast<SSL_CTX*>(context), SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(
        static_cast<SSL_CTX*>(context),
        [](X509_STORE_CTX* store, void* self) { return static_cast<CertificateCheck*>(self)->Verify(store); }, this);
}

int CertificateCheck::Verify(void* storeContext) {
    auto* store = static_cast<X509_STORE_CTX*>(storeContext);
    X509* presented = X509_STORE_CTX_get0_cert(store);
    int length = presented ? i2d_X509(presented, nullptr) : 0;
    // One object may serve several handshakes, so an earlier refusal must not linger.
    m_Failure.clear();
    if (length > 0) {
        Bytes der(static_cast<size_t>(length));
        uint8_t* out = der.data();
        i2d_X509(presented, &out);
        // The exception is caught here because it must not unwind through OpenSSL's C frames.
        try {
            if (m_Check(der)) return 1;
            m_Failure = "the server's certificate was rejected";
        } catch (const std::exception& error) {
            m_Failure = fmt::format("the certificate check failed: {}", error.what());
        }
    } else {
        m_Failure = "the server presented no certificate";
    }
    X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
}

}  // namespace Engine
