#include "engine/net/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

namespace Engine::Testing {

namespace {
std::string BioText(BIO* bio) {
    char* data = nullptr;
    long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(length));
}
}  // namespace

TestCertificate TestCertificate::Make(const std::string& commonName) {
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, void (*)(X509*)> x509(X509_new(), X509_free);
    if (!key || !x509) throw std::runtime_error("no test key");
    X509_set_version(x509.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 86400);
    X509_set_pubkey(x509.get(), key.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(x509.get(), name);
    X509_sign(x509.get(), key.get(), EVP_sha256());

    TestCertificate made;
    std::unique_ptr<BIO, int (*)(BIO*)> certificate(BIO_new(BIO_s_mem()), BIO_free),
        privateKey(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(certificate.get(), x509.get());
    PEM_write_bio_PrivateKey(privateKey.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    made.certificatePem = BioText(certificate.get());
    made.keyPem = BioText(privateKey.get());
    made.der.resize(static_cast<size_t>(i2d_X509(x509.get(), nullptr)));
    uint8_t* out = made.der.data();
    i2d_X509(x509.get(), &out);
    return made;
}

}  // namespace Engine::Testing
