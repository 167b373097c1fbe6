#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Downloaded bundles on disk, kept between runs. A bundle is stored under its name and content hash, so a
/// new version downloads beside the old one and replaces it only once complete; a download in progress
/// writes to a part file that a broken run leaves behind harmlessly.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder = {}) : m_Folder(std::move(folder)) {}

    /// Names and hashes come from downloaded catalogues: letters, digits, '-', '_' and '.' only, so that
    /// neither can lead a path out of the cache.
    static bool IsSafeName(std::string_view name);

    bool Has(std::string_view name, std::string_view hash) const;
    std::filesystem::path PathOf(std::string_view name, std::string_view hash) const;
    std::filesystem::path PartPathOf(std::string_view name, std::string_view hash) const;
    /// Moves a finished part file into place and removes older versions of the bundle. False on failure.
    bool Commit(std::string_view name, std::string_view hash);
    /// Removes every version of a bundle.
    void Purge(std::string_view name);
    const std::filesystem::path& folder() const { return m_Folder; }

private:
    std::filesystem::path m_Folder;
};

}  // namespace Engine
