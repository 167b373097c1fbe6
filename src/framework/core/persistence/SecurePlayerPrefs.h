#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Core {

/// The preferences store with its contents hidden: each key is replaced by a digest of it, each value enciphered
/// with the pass phrase `key`, which starts as the device's model name. Values read back only where the pass
/// phrase is the same. Main loop only.
class SecurePlayerPrefs {
public:
    static const std::string& key();
    static void SetKey(std::string passPhrase);

    /// Throws `std::logic_error` while the pass phrase is empty. Does not write the store's file.
    static void SetString(std::string_view key, std::string_view value);
    /// The default when the key was never set; the empty text when the value does not decipher.
    static std::optional<std::string> GetString(std::string_view key,
                                                std::optional<std::string> defaultValue = std::nullopt);
    /// Writes the store's file.
    static void Save();

    /// The stored form of a key: 32 upper-case hexadecimal digits.
    static std::string GenerateMD5(std::string_view key);
};

}  // namespace Tarnwick::Core
