/*
 * Keeps each sheet as an enciphered file and finds it again from the sheet's name alone. Save,
 * Load, Exists and DeleteConfiguration all go through GetConfigurationCryptoPath, so a change to
 * the name key, the name vector or the padding makes earlier files unreachable. Save writes the
 * vector and then the enciphered JSON, and Load splits the file at the same 16 bytes. The object
 * holds just its keys and folder; nothing read is remembered between calls.
 */
#include "framework/config/ConfigurationCache.h"

#include <stdexcept>

#include "engine/data/Aes.h"
#include "engine/data/Base64.h"
#include "engine/data/SecureRandom.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WholeFile.h"
#include "framework/config/DatabaseSheet.h"

namespace Tarnwick::Core {

namespace {

// The text `what` serves the message, so the caller learns which of the three keys has the wrong
// length.
Engine::Bytes KeyOf(std::string_view hex, std::string_view what) {
    Engine::Bytes key = Engine::Hex::Decode(hex);
    if (key.size() != Engine::Aes::kBlock) throw std::invalid_argument(std::string(what) + " is not 16 bytes");
    return key;
}

size_t CountCharacters(std::string_view utf8) {
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

/// The name padded with NUL characters to a multiple of 16 characters, cut to whole blocks of bytes: a name of
/// characters beyond ASCII leaves its last bytes out.
Engine::Bytes NameBlocks(std::string_view name) {
    // A name of 12 ASCII characters gets 4 NULs; one of 16 gets none. Fifteen ASCII letters and
    // one two-byte letter are 16 characters but 17 bytes: nothing is added, and the cut below
    // drops the last byte.
    std::string padded(name);
    for (size_t characters = CountCharacters(name); characters % Engine::Aes::kBlock != 0; ++characters)
        padded.push_back('\0');
    padded.resize(padded.size() - padded.size() % Engine::Aes::kBlock);
    const Engine::ByteSpan bytes = Engine::AsBytes(padded);
    return {bytes.begin(), bytes.end()};
}

std::string UrlSafe(std::string base64) {
    while (!base64.empty() && base64.back() == '=') base64.pop_back();
    for (char& c : base64) {
        // A "/" in the file name would be taken as a folder separator when the path is joined.
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return base64;
}

}  // namespace

ConfigurationCacheKeys ConfigurationCacheKeys::FromHex(std::string_view contentKey, std::string_view nameKey,
                                                       std::string_view nameVector) {
    return {KeyOf(contentKey, "the content key"), KeyOf(nameKey, "the name key"), KeyOf(nameVector, "the name vector")};
}

ConfigurationCache::ConfigurationCache(ConfigurationCacheKeys keys, std::filesystem::path folder)
    : m_Keys(std::move(keys)), m_Folder(std::move(folder)) {}

std::filesystem::path ConfigurationCache::GetConfigurationCryptoPath(std::string_view name) const {
    const Engine::Bytes blocks = NameBlocks(name);
    // The vector is fixed here, unlike in Save: a random one would give a new file name at each
    // call, and Load could not find what Save wrote. No padding is asked for, since NameBlocks
    // returns whole blocks.
    const Engine::Bytes cipher =
        Engine::Aes::Encrypt(m_Keys.nameKey, m_Keys.nameVector, blocks, Engine::Aes::Padding::None);
    return m_Folder / (UrlSafe(Engine::Base64::Encode(cipher)) + ".cfg");
}

void ConfigurationCache::Save(std::string_view name, const SheetData& data) const {
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    if (error) throw Engine::FileError("cannot create " + m_Folder.string() + ": " + error.message());
    const Engine::Bytes vector = Engine::SecureRandom::GetNonZero(Engine::Aes::kBlock);
    const Engine::Bytes cipher =
        Engine::Aes::Encrypt(m_Keys.contentKey, vector, Engine::AsBytes(DatabaseSheet::DataToJson(data)));
    // The vector goes in front as it is, because Load needs it before it can decipher the rest.
    std::string content = Engine::AsText(vector);
    content += Engine::AsText(cipher);
    Engine::AtomicFile::Write(GetConfigurationCryptoPath(name), content);
}

SheetData ConfigurationCache::Load(std::string_view name) const {
    const std::filesystem::path path = GetConfigurationCryptoPath(name);
    const std::optional<std::string> read = Engine::WholeFile::Read(path);
    if (!read) throw Engine::FileError("cannot open " + path.string());
    const std::string& content = *read;
    // Taking the first 16 bytes of a shorter span would be undefined. A file of exactly 16 bytes
    // passes and hands Decrypt an empty cipher text.
    if (content.size() < Engine::Aes::kBlock) throw std::runtime_error("failed to read crypto data from file");
    const Engine::ByteSpan bytes = Engine::AsBytes(content);
    const Engine::Bytes plain =
        Engine::Aes::Decrypt(m_Keys.contentKey, bytes.first(Engine::Aes::kBlock), bytes.subspan(Engine::Aes::kBlock));
    return DatabaseSheet::DataFromJson(Engine::AsText(plain));
}

bool ConfigurationCache::Exists(std::string_view name) const {
    std::error_code error;
    // With an error code given, a failed query answers false instead of throwing. The content is
    // not looked at, so Load may still throw after a true.
    return std::filesystem::is_regular_file(GetConfigurationCryptoPath(name), error);
}

void ConfigurationCache::DeleteConfiguration(std::string_view name) const {
    std::error_code error;
    // A file that is not there is no error, and other failures are not reported to the caller
    // either.
    std::filesystem::remove(GetConfigurationCryptoPath(name), error);
}

}  // namespace Tarnwick::Core
