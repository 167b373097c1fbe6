#pragma once
#include <string>
#include <string_view>

namespace Tarnwick::Core {

/// Turns a text and a pass phrase into a self-contained Base64 text and back: a fresh random salt, then the text
/// under AES-128-CBC with PKCS#7, keyed by PBKDF2-HMAC-SHA1 of the pass phrase and the salt. Holds no state; any
/// thread may use it.
class AESEncryption {
public:
    static constexpr size_t kSaltSize = 16;
    static constexpr int kIterations = 1000;

    /// Throws `std::invalid_argument` naming "passPhrase" when the pass phrase is empty.
    std::string Encrypt(std::string_view plainText, std::string_view passPhrase) const;
    /// False, with the empty text, for anything that does not decipher to UTF-8 text: not Base64, too short, a
    /// wrong pass phrase or damaged data.
    bool TryDecrypt(std::string_view cipherText, std::string_view passPhrase, std::string& plainText) const;
};

}  // namespace Tarnwick::Core
