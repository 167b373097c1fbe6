/*
 * Maps a bundle's name and hash to files under one cache folder and moves finished downloads into
 * place. A download is written to the part path, Commit renames it to the final path, and Has then
 * finds it. Names and hashes are checked before the disk is touched, because they become parts of
 * a path.
 */
#include "engine/assets/BundleCache.h"

#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

bool BundleCache::IsSafeName(std::string_view name) {
    // "." and ".." would pass the character test below, so they are refused by name.
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

fs::path BundleCache::PathOf(std::string_view name, std::string_view hash) const {
    return m_Folder / std::string(name) / (std::string(hash.empty() ? "current" : hash) + ".bundle");
}

fs::path BundleCache::PartPathOf(std::string_view name, std::string_view hash) const {
    fs::path path = PathOf(name, hash);
    path += ".part";
    return path;
}

bool BundleCache::Has(std::string_view name, std::string_view hash) const {
    if (m_Folder.empty() || !IsSafeName(name) || (!hash.empty() && !IsSafeName(hash))) return false;
    std::error_code error;
    return fs::is_regular_file(PathOf(name, hash), error);
}

bool BundleCache::Commit(std::string_view name, std::string_view hash) {
    if (m_Folder.empty() || !IsSafeName(name) || (!hash.empty() && !IsSafeName(hash))) return false;
    std::error_code error;
    const fs::path final = PathOf(name, hash);
    // The rename comes before the clean-up, so when it fails the older versions are still on disk.
    fs::rename(PartPathOf(name, hash), final, error);
    if (error) return false;
    for (const auto& entry : fs::directory_iterator(final.parent_path(), error))
        if (entry.path() != final) fs::remove(entry.path(), error);
    return true;
}

void BundleCache::Purge(std::string_view name) {
    if (m_Folder.empty() || !IsSafeName(name)) return;
    std::error_code error;
    fs::remove_all(m_Folder / std::string(name), error);
}

}  // namespace Engine
