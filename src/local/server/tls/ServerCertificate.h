#pragma once
#include <filesystem>
#include <string>

namespace Kelvo::Local {

/// The server's own TLS certificate and private key, made at its first start and kept beside its database, so that
/// the players who pinned it find the same one after every restart. Its pin is the SHA-256 of the certificate.
class ServerCertificate {
public:
    /// Reads the pair kept beside `database` ("NAME.certificate.pem" and "NAME.key.pem", the key readable by its
    /// owner only), or makes and keeps a new one; a database in memory gets a new pair kept nowhere. Throws when
    /// the files cannot be read or written.
    static ServerCertificate BesideDatabase(const std::filesystem::path& database);
    /// A new self-signed pair: an elliptic-curve key and a certificate valid for ten years.
    static ServerCertificate Make();

    const std::string& certificatePem() const { return m_CertificatePem; }
    const std::string& keyPem() const { return m_KeyPem; }
    /// The SHA-256 of the certificate's DER bytes in lower-case hexadecimal, as a game's `--pin` takes it.
    std::string pin() const;

private:
    std::string m_CertificatePem;
    std::string m_KeyPem;
};

}  // namespace Kelvo::Local
