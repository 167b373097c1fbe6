/*
 * Wraps OpenSSL's one-call digest functions, turning their failure results into `CryptoError` and
 * their output into byte vectors of the exact length.
 */
#include "engine/data/Hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/data/CryptoError.h"

namespace Engine {

namespace {

// The buffer starts at the largest digest size and is cut to what was written: 16 bytes for MD5,
// 20 for SHA-1, 32 for SHA-256.
Bytes Digest(const EVP_MD* type, ByteSpan data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, type, nullptr) != 1)
        throw CryptoError("digest failed");
    digest.resize(length);
    return digest;
}

Bytes Hmac(const EVP_MD* type, ByteSpan key, ByteSpan data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned length = 0;
    // Reports failure by a null pointer, unlike the other calls here, which return 1 on success.
    if (!HMAC(type, key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(), &length))
        throw CryptoError("HMAC failed");
    digest.resize(length);
    return digest;
}

}  // namespace

Bytes Hash::Md5(ByteSpan data) { return Digest(EVP_md5(), data); }
Bytes Hash::Sha1(ByteSpan data) { return Digest(EVP_sha1(), data); }
Bytes Hash::Sha256(ByteSpan data) { return Digest(EVP_sha256(), data); }
Bytes Hash::HmacSha1(ByteSpan key, ByteSpan data) { return Hmac(EVP_sha1(), key, data); }
Bytes Hash::HmacSha256(ByteSpan key, ByteSpan data) { return Hmac(EVP_sha256(), key, data); }

Bytes Hash::Pbkdf2HmacSha1(ByteSpan passPhrase, ByteSpan salt, int iterations, size_t length) {
    Bytes key(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(passPhrase.data()), static_cast<int>(passPhrase.size()),
                          salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          key.data()) != 1)
        throw CryptoError("PBKDF2 failed");
    return key;
}

// Sizes must match first, because `CRYPTO_memcmp` reads `a.size()` bytes from both; it then reads
// them all, wherever the first difference lies.
bool Hash::ConstantTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Engine
