#pragma once
#include "engine/data/Bytes.h"

#include <cstdint>
#include <string>

namespace Engine {

/// An X.509 certificate as a pinning check reads it: its encoded bytes, names, public key and validity.
class Certificate {
public:
    /// Throws `CryptoError` when the bytes or the text are no certificate.
    static Certificate FromDer(ByteSpan der);
    static Certificate FromPem(std::string_view pem);

    const Bytes& der() const { return m_Der; }
    const std::string& subject() const { return m_Subject; }
    const std::string& issuer() const { return m_Issuer; }
    /// The subject's public key as its encoded SubjectPublicKeyInfo.
    const Bytes& publicKey() const { return m_PublicKey; }
    /// Validity bounds in seconds since 1970 (UTC).
    int64_t notBefore() const { return m_NotBefore; }
    int64_t notAfter() const { return m_NotAfter; }

    /// True when both certificates are the same bytes.
    bool operator==(const Certificate& other) const { return m_Der == other.m_Der; }

private:
    Bytes m_Der;
    std::string m_Subject, m_Issuer;
    Bytes m_PublicKey;
    int64_t m_NotBefore = 0, m_NotAfter = 0;
};

}  // namespace Engine
