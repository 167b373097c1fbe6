#include "engine/data/Aes.h"

#include <openssl/evp.h>

#include <memory>

namespace Engine {

namespace {

Bytes RunCipher(bool encrypt, ByteSpan key, ByteSpan iv, ByteSpan input, Aes::Padding padding) {
    if (key.size() != 16) throw CryptoError("AES-128 needs a 16-byte key");
    if (iv.size() != Aes::kBlock) throw CryptoError("AES-CBC needs a 16-byte initialisation vector");
    if (padding == Aes::Padding::None && input.size() % Aes::kBlock != 0)
        throw CryptoError("AES without padding needs whole 16-byte blocks");
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1)
        throw CryptoError("AES could not start");
    EVP_CIPHER_CTX_set_padding(context.get(), padding == Aes::Padding::Pkcs7);
    Bytes output(input.size() + Aes::kBlock);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptoError("AES failed");
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptoError(encrypt ? "AES failed" : "AES cipher text has bad padding");
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

Bytes Aes::Encrypt(ByteSpan key, ByteSpan iv, ByteSpan plain, Padding padding) {
    return RunCipher(true, key, iv, plain, padding);
}

Bytes Aes::Decrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher, Padding padding) {
    if (cipher.empty() || cipher.size() % kBlock != 0) throw CryptoError("AES cipher text is not whole blocks");
    return RunCipher(false, key, iv, cipher, padding);
}

}  // namespace Engine
