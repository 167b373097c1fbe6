/*
 * Puts a digest and a cipher in front of the record store: a value is written under its hashed key
 * and looked up by hashing the same key again. One pass phrase serves the whole process, so after
 * SetKey changes it, earlier values do not decipher until the old one is set again.
 */
#include "framework/core/persistence/SecurePlayerPrefs.h"

#include <stdexcept>

#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "framework/core/persistence/AESEncryption.h"
#include "framework/core/persistence/RecordStore.h"

namespace Tarnwick::Core {

namespace {

// Changing it would orphan every stored record.
constexpr std::string_view kKeyPrefix = "T";

std::string& PassPhrase() {
    // The model name is read once, at the first use; a later SetKey replaces it.
    static std::string passPhrase = Engine::Device::facts().model;
    return passPhrase;
}

const AESEncryption& Cipher() {
    static const AESEncryption cipher;
    return cipher;
}

void RequirePassPhrase() {
    if (PassPhrase().empty()) throw std::logic_error("Please provide encryption key ");
}

}  // namespace

const std::string& SecurePlayerPrefs::key() { return PassPhrase(); }
void SecurePlayerPrefs::SetKey(std::string passPhrase) { PassPhrase() = std::move(passPhrase); }

std::string SecurePlayerPrefs::GenerateMD5(std::string_view key) {
    std::string prefixed(kKeyPrefix);
    prefixed += key;
    return Engine::Hex::Encode(Engine::Hash::Md5(Engine::AsBytes(prefixed)), true);
}

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    RequirePassPhrase();
    RecordStore::Get().SetString(GenerateMD5(key), Cipher().Encrypt(value, PassPhrase()));
}

std::optional<std::string> SecurePlayerPrefs::GetString(std::string_view key, std::optional<std::string> defaultValue) {
    // Checked before the lookup, so an empty pass phrase throws even for a key that was never set.
    RequirePassPhrase();
    const std::string hashed = GenerateMD5(key);
    Engine::Preferences& store = RecordStore::Get();
    if (!store.HasKey(hashed)) return defaultValue;
    std::string plain;
    // The result can be ignored because TryDecrypt clears plain first; a failure thus returns the
    // empty text and not the default.
    AESEncryption().TryDecrypt(store.GetString(hashed), PassPhrase(), plain);
    return plain;
}

void SecurePlayerPrefs::Save() { RecordStore::Get().Save(); }

}  // namespace Tarnwick::Core
