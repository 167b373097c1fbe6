/*
 * Makes the server's key and self-signed certificate with OpenSSL and keeps both as PEM text. With
 * a database on disk, the pair is read from the files beside it, or made and written there when
 * the certificate file is absent. Failures on the way go through one check that throws, so a
 * caller gets either a whole pair or an exception. The pin is computed from the certificate text
 * whenever it is asked for.
 */
#include "local/server/tls/ServerCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/net/Certificate.h"
#include "engine/platform/WholeFile.h"

namespace Kelvo::Local {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using X509Ptr = std::unique_ptr<X509, void (*)(X509*)>;
using BioPtr = std::unique_ptr<BIO, int (*)(BIO*)>;

// Counts 366 days a year, 3660 in all, so the span is never shorter than ten calendar years.
constexpr long kTenYears = 10L * 366 * 24 * 3600;

// Turns a failed step into a std::runtime_error whose text starts with "the server's certificate:
// ", which ServerFrontDoor::Open logs as it stands.
void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("the server's certificate: ") + what);
}

// The BIO keeps owning the bytes and does not end them with a zero, so they are copied by length
// before it is freed.
std::string TextOf(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(length));
}

/// A certificate of the key's own, for the name "Kelvo Orvands server": the games pin it, so no authority signs it.
X509Ptr SelfSigned(EVP_PKEY* key) {
    X509Ptr certificate(X509_new(), X509_free);
    Require(certificate != nullptr, "no memory");
    unsigned char serial[16];
    Require(RAND_bytes(serial, sizeof serial) == 1, "no random serial");
    // Clearing the top bit keeps the serial positive within its 16 bytes; otherwise its DER form
    // would need a leading zero byte.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    Require(number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get())), "no serial");
    BN_free(number);
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    // Starting a day in the past lets a client whose clock runs some hours behind still find the
    // certificate valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24L * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kTenYears);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Kelvo Orvands server"),
                               -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires. The signature
    // covers all these fields, so signing has to stay the last step.
    X509_set_issuer_name(certificate.get(), name);
    Require(X509_set_pubkey(certificate.get(), key) == 1, "the key does not fit");
    // X509_sign gives the signature's size in bytes, and 0 on failure.
    Require(X509_sign(certificate.get(), key, EVP_sha256()) > 0, "it cannot be signed");
    return certificate;
}

/// Writes the file readable by its owner only from its first byte, as a private key must be.
void WritePrivate(const std::filesystem::path& file, const std::string& text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Require(descriptor >= 0, "its key file cannot be made");
    // A write that takes only part of the text counts as failed. The check waits until the
    // descriptor is closed, as throwing earlier would leak it.
    const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(descriptor);
    Require(written, "its key file cannot be written");
}

// Appends to the whole file name instead of replacing its extension: "game.db" gets
// "game.db.key.pem".
std::filesystem::path Beside(const std::filesystem::path& database, const char* suffix) {
    return database.parent_path() / (database.filename().string() + suffix);
}

}  // namespace

ServerCertificate ServerCertificate::Make() {
    KeyPtr key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr, "no key could be made");
    X509Ptr certificate = SelfSigned(key.get());
    ServerCertificate made;
    BioPtr certificateText(BIO_new(BIO_s_mem()), BIO_free);
    Require(PEM_write_bio_X509(certificateText.get(), certificate.get()) == 1, "it cannot be written");
    made.m_CertificatePem = TextOf(certificateText.get());
    BioPtr keyText(BIO_new(BIO_s_mem()), BIO_free);
    // Without a cipher or password the key's PEM is unencrypted, so a restart can read it
    // unattended.
    Require(PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "its key cannot be written");
    made.m_KeyPem = TextOf(keyText.get());
    return made;
}

ServerCertificate ServerCertificate::BesideDatabase(const std::filesystem::path& database) {
    if (database.string().starts_with(":memory:")) return Make();
    const std::filesystem::path certificateFile = Beside(database, ".certificate.pem");
    const std::filesystem::path keyFile = Beside(database, ".key.pem");
    // The certificate is written last, so a start cut short between the two leaves no pair, and the next makes one.
    if (std::filesystem::exists(certificateFile)) {
        ServerCertificate kept;
        auto certificate = Engine::WholeFile::Read(certificateFile);
        auto key = Engine::WholeFile::Read(keyFile);
        // A certificate whose key is missing is an error, not a reason to make a new pair, which
        // would change the pin players hold.
        Require(certificate && key, "the pair beside the database cannot be read");
        kept.m_CertificatePem = std::move(*certificate);
        kept.m_KeyPem = std::move(*key);
        kept.pin();  // a damaged file is an error now rather than at the first handshake
        return kept;
    }
    ServerCertificate made = Make();
    WritePrivate(keyFile, made.m_KeyPem);
    std::ofstream out(certificateFile, std::ios::binary);
    out << made.m_CertificatePem;
    // Flushing inside the check brings out errors of buffered writes, and a file that could not be
    // opened fails here too.
    Require(static_cast<bool>(out.flush()), "it cannot be kept");
    return made;
}

// Hashes the decoded DER bytes, so the PEM text's line breaks have no part in the pin.
std::string ServerCertificate::pin() const {
    return Engine::Hex::Encode(Engine::Hash::Sha256(Engine::Certificate::FromPem(m_CertificatePem).der()));
}

}  // namespace Kelvo::Local
