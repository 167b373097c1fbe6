/*
 * Encrypts a text into Base64 of the salt followed by the cipher bytes, and reverses it. Both
 * directions derive the key from the pass phrase and that salt, and use the salt again as the
 * cipher's initialization vector. Salt size, iteration count and layout must therefore stay fixed
 * for as long as stored texts have to be read.
 */
#include "framework/core/persistence/AESEncryption.h"

#include <stdexcept>

#include "engine/data/Aes.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/SecureRandom.h"

namespace Tarnwick::Core {

namespace {

constexpr size_t kKeySize = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Engine::Bytes DeriveKey(std::string_view passPhrase, Engine::ByteSpan salt) {
    return Engine::Hash::Pbkdf2HmacSha1(Engine::AsBytes(passPhrase), salt, AESEncryption::kIterations, kKeySize);
}

/// Whether the bytes are well-formed UTF-8: a wrong key that happens to pass the padding check yields noise.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length; 0 marks a byte that cannot start
        // one, such as the continuation byte 0x80.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // Keeps the payload bits of the lead. For 0xC3 0xA9 the length is 2, the mask 0x1F leaves
        // 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        const bool overlong =
            (length == 2 && point < 0x80) || (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string AESEncryption::Encrypt(std::string_view plainText, std::string_view passPhrase) const {
    if (passPhrase.empty()) throw std::invalid_argument("passPhrase");
    Engine::Bytes salt = Engine::SecureRandom::GetNonZero(kSaltSize);
    Engine::Bytes key = DeriveKey(passPhrase, salt);
    Engine::Bytes cipher = Engine::Aes::Encrypt(key, salt, Engine::AsBytes(plainText));
    Engine::Bytes whole = salt;
    whole.insert(whole.end(), cipher.begin(), cipher.end());
    return Engine::Base64::Encode(whole);
}

bool AESEncryption::TryDecrypt(std::string_view cipherText, std::string_view passPhrase, std::string& plainText) const {
    plainText.clear();
    if (cipherText.empty() || passPhrase.empty()) return false;
    try {
        Engine::Bytes whole = Engine::Base64::Decode(cipherText);
        // Keeps the subtraction below from wrapping; the exception is caught in this method and
        // becomes false.
        if (whole.size() < kSaltSize) throw std::runtime_error("failed to read crypto data from file");
        Engine::ByteSpan salt(whole.data(), kSaltSize);
        Engine::ByteSpan cipher(whole.data() + kSaltSize, whole.size() - kSaltSize);
        std::string text = Engine::AsText(Engine::Aes::Decrypt(DeriveKey(passPhrase, salt), salt, cipher));
        if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        if (!IsUtf8(text)) return false;
        // Assigned only after the checks have passed, so a failure leaves the output as cleared at
        // the top.
        plainText = std::move(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Tarnwick::Core
