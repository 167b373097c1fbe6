/*
 * Runs AES-128-CBC through OpenSSL's EVP interface, piece by piece or in one call. The constructor
 * fixes key, vector and direction; then come any number of Update calls and one Final, and their
 * outputs joined in order form the result. m_Total counts the input over all updates, so Final can
 * reject partial blocks with a clear message.
 */
#include "engine/data/Aes.h"

#include <openssl/evp.h>

namespace Engine {

struct Aes::Context {
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    // The allocation can fail; the constructor tests for null, and the free function accepts it.
    ~Context() { EVP_CIPHER_CTX_free(cipher); }
};

Aes::Aes(Direction direction, ByteSpan key, ByteSpan iv, Padding padding)
    : m_Context(std::make_unique<Context>()), m_Direction(direction), m_Padding(padding) {
    // OpenSSL receives bare pointers and reads 16 bytes from each, so both lengths must be checked
    // first.
    if (key.size() != 16) throw CryptoError("AES-128 needs a 16-byte key");
    if (iv.size() != kBlock) throw CryptoError("AES-CBC needs a 16-byte initialisation vector");
    int encrypt = direction == Direction::Encrypt;
    if (!m_Context->cipher ||
        EVP_CipherInit_ex(m_Context->cipher, EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1)
        throw CryptoError("AES could not start");
    // EVP pads by default, so Padding::None has to switch it off.
    EVP_CIPHER_CTX_set_padding(m_Context->cipher, padding == Padding::Pkcs7);
}

Aes::~Aes() = default;

Bytes Aes::Update(ByteSpan input) {
    // Bytes held back earlier can come out now: 15 held plus 17 new give 32, more than the input
    // alone.
    Bytes output(input.size() + kBlock);
    int written = 0;
    if (EVP_CipherUpdate(m_Context->cipher, output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptoError("AES failed");
    m_Total += input.size();
    output.resize(static_cast<size_t>(written));
    return output;
}

Bytes Aes::Final() {
    if (m_Padding == Padding::None && m_Total % kBlock != 0)
        throw CryptoError("AES without padding needs whole 16-byte blocks");
    // Empty cipher text is refused too: with PKCS#7 even an empty plain text becomes one 16-byte
    // block.
    if (m_Direction == Direction::Decrypt && (m_Total == 0 || m_Total % kBlock != 0))
        throw CryptoError("AES cipher text is not whole blocks");
    Bytes output(kBlock);
    int written = 0;
    if (EVP_CipherFinal_ex(m_Context->cipher, output.data(), &written) != 1)
        throw CryptoError(m_Direction == Direction::Encrypt ? "AES failed" : "AES cipher text has bad padding");
    output.resize(static_cast<size_t>(written));
    return output;
}

namespace {
Bytes RunWhole(Aes::Direction direction, ByteSpan key, ByteSpan iv, ByteSpan input, Aes::Padding padding) {
    Aes cipher(direction, key, iv, padding);
    Bytes output = cipher.Update(input);
    Bytes rest = cipher.Final();
    output.insert(output.end(), rest.begin(), rest.end());
    return output;
}
}  // namespace

Bytes Aes::Encrypt(ByteSpan key, ByteSpan iv, ByteSpan plain, Padding padding) {
    return RunWhole(Direction::Encrypt, key, iv, plain, padding);
}

Bytes Aes::Decrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher, Padding padding) {
    return RunWhole(Direction::Decrypt, key, iv, cipher, padding);
}

}  // namespace Engine
