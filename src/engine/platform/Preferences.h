#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json;

/// The key/value store of small settings and records: texts, integers and floats under string keys, kept in one
/// file that `Save` replaces atomically. A key read as another kind than it was stored gives the default.
/// Main loop only.
class Preferences {
public:
    /// Opens the store kept in `file`; a missing file is an empty store.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The store of this player, "preferences.json" in the data folder.
    static Preferences& Shared();

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, double value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;
    /// Writes the store to its file, replacing the old one whole. Throws `FileError` when it cannot.
    void Save();

    const std::filesystem::path& file() const { return m_File; }

private:
    void Load();

    std::filesystem::path m_File;
    std::unique_ptr<Json> m_Values;
};

}  // namespace Engine
