#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/Bytes.h"
#include "framework/config/ConfigurationResources.h"

namespace Tarnwick::Core {

/// The three keys of the sheet cache, each 16 bytes: the content key of the files, and the key and vector that
/// encipher the sheet names into file names.
struct ConfigurationCacheKeys {
    Engine::Bytes contentKey;
    Engine::Bytes nameKey;
    Engine::Bytes nameVector;

    /// From hexadecimal texts; throws `std::invalid_argument` unless each is 16 bytes.
    static ConfigurationCacheKeys FromHex(std::string_view contentKey, std::string_view nameKey,
                                          std::string_view nameVector);
};

/// The sheets the server sent, one enciphered file per sheet under the data folder's "Configurations": the file
/// is named by the enciphered sheet name, so the same name gives the same file on every run and machine, and
/// holds a fresh random vector followed by the sheet's rows as JSON under the content key.
class ConfigurationCache {
public:
    ConfigurationCache(ConfigurationCacheKeys keys, std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_Folder; }
    /// The folder + the name enciphered (whole blocks only), in URL-safe Base64 without fill, + ".cfg".
    std::filesystem::path GetConfigurationCryptoPath(std::string_view name) const;
    /// Writes a sheet's file atomically, creating the folder; throws `Engine::FileError` when it cannot.
    void Save(std::string_view name, const SheetData& data) const;
    /// A sheet's rows; throws for a file that is missing, short, damaged or enciphered under another key.
    SheetData Load(std::string_view name) const;
    bool Exists(std::string_view name) const;
    /// Deletes a sheet's file if there is one.
    void DeleteConfiguration(std::string_view name) const;

private:
    ConfigurationCacheKeys m_Keys;
    std::filesystem::path m_Folder;
};

}  // namespace Tarnwick::Core
