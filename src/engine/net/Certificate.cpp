/*
 * Reads an X.509 certificate through OpenSSL and keeps plain copies of its parts, so no OpenSSL
 * object outlives the call. PEM text is first re-encoded to DER and then takes the DER path, which
 * leaves one place that fills the fields.
 */
#include "engine/net/Certificate.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

#include "engine/data/CryptoError.h"

namespace Engine {

namespace {

using X509Ptr = std::unique_ptr<X509, void (*)(X509*)>;

// The text lies in the memory BIO and has no terminator, so it is copied by length before the BIO
// is freed.
std::string NameText(const X509_NAME* name) {
    std::unique_ptr<BIO, int (*)(BIO*)> out(BIO_new(BIO_s_mem()), BIO_free);
    X509_NAME_print_ex(out.get(), name, 0, XN_FLAG_RFC2253);
    char* data = nullptr;
    long length = BIO_get_mem_data(out.get(), &data);
    return std::string(data, static_cast<size_t>(length));
}

// The null test comes first because OpenSSL would convert a null time as the current time. The
// fields are read as UTC, so one minute past the start of 1970 gives 60.
int64_t Seconds(const ASN1_TIME* time) {
    tm parts{};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1) throw CryptoError("certificate has an unreadable validity");
    return static_cast<int64_t>(timegm(&parts));
}

// The first call only measures. The second writes and advances its pointer, hence the separate
// `out`.
Bytes Encoded(X509_PUBKEY* key) {
    int length = i2d_X509_PUBKEY(key, nullptr);
    if (length <= 0) throw CryptoError("certificate has no public key");
    Bytes bytes(static_cast<size_t>(length));
    uint8_t* out = bytes.data();
    i2d_X509_PUBKEY(key, &out);
    return bytes;
}

}  // namespace

Certificate Certificate::FromDer(ByteSpan der) {
    const uint8_t* in = der.data();
    X509Ptr x509(d2i_X509(nullptr, &in, static_cast<long>(der.size())), X509_free);
    // Parsing moves `in` past the certificate, so bytes left over after it are refused too.
    if (!x509 || in != der.data() + der.size()) throw CryptoError("bytes are no X.509 certificate");
    Certificate certificate;
    certificate.m_Der.assign(der.begin(), der.end());
    certificate.m_Subject = NameText(X509_get_subject_name(x509.get()));
    certificate.m_Issuer = NameText(X509_get_issuer_name(x509.get()));
    certificate.m_PublicKey = Encoded(X509_get_X509_PUBKEY(x509.get()));
    certificate.m_NotBefore = Seconds(X509_get0_notBefore(x509.get()));
    certificate.m_NotAfter = Seconds(X509_get0_notAfter(x509.get()));
    return certificate;
}

Certificate Certificate::FromPem(std::string_view pem) {
    std::unique_ptr<BIO, int (*)(BIO*)> in(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    // Takes the first certificate in the text; later ones are not read.
    X509Ptr x509(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), X509_free);
    if (!x509) throw CryptoError("text is no PEM certificate");
    int length = i2d_X509(x509.get(), nullptr);
    Bytes der(static_cast<size_t>(length));
    uint8_t* out = der.data();
    i2d_X509(x509.get(), &out);
    return FromDer(der);
}

}  // namespace Engine
