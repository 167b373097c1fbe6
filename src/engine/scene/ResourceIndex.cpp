/*
 * Turns resource paths into files by trying a list of content roots in order. Find returns the
 * first hit, List merges the names from all roots, and both refuse a path that IsSafe rejects. The
 * list of roots is shared by the whole program, and SetRoots replaces it for later lookups.
 */
#include "engine/scene/ResourceIndex.h"

#include <unistd.h>

#include <algorithm>
#include <set>
#include <system_error>

namespace Engine {

namespace {
std::vector<std::filesystem::path> DefaultRoots() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the folder is taken relative to the working directory.
    if (error) return {"content"};
    // The program lives in build/<preset>/; generated content beside it, the written tree two levels up.
    const std::filesystem::path folder = program.parent_path();
    // For /app/build/debug/game this gives /app/build/debug/content, then /app/content.
    return {folder / "content", folder.parent_path().parent_path() / "content"};
}

std::vector<std::filesystem::path>& TheRoots() {
    static std::vector<std::filesystem::path> roots = DefaultRoots();
    return roots;
}
}  // namespace

const std::vector<std::filesystem::path>& ResourceIndex::roots() { return TheRoots(); }

void ResourceIndex::SetRoots(std::vector<std::filesystem::path> roots) { TheRoots() = std::move(roots); }

bool ResourceIndex::IsSafe(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path path{std::string(resourcePath)};
    // Whole parts are compared: "a/../b" is refused, while "a..b" passes.
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::optional<std::filesystem::path> ResourceIndex::Find(std::string_view resourcePath, std::string_view extension) {
    if (!IsSafe(resourcePath)) return std::nullopt;
    std::string relative(resourcePath);
    // A path that already ends in the extension does not get it twice.
    if (!relative.ends_with(extension)) relative += extension;
    for (const std::filesystem::path& root : TheRoots()) {
        std::error_code error;
        std::filesystem::path file = root / relative;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> ResourceIndex::List(std::string_view folder, std::string_view extension) {
    std::set<std::string> found;
    // An empty folder gives an empty list, not the whole root.
    if (!IsSafe(folder)) return {};
    for (const std::filesystem::path& root : TheRoots()) {
        std::error_code error;
        const std::filesystem::path base = root / std::string(folder);
        if (!std::filesystem::is_directory(base, error)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(base, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != extension) continue;
            // Taken from the root, not the folder, so that a result can be handed to Find. The set
            // merges a name found under two roots.
            std::filesystem::path relative = std::filesystem::relative(it->path(), root, error);
            found.insert(relative.replace_extension().generic_string());
        }
    }
    return {found.begin(), found.end()};
}

std::string ResourceIndex::DisplayName(const std::filesystem::path& file) {
    for (const std::filesystem::path& root : TheRoots()) {
        std::error_code error;
        const std::filesystem::path relative = std::filesystem::relative(file, root, error);
        // A first part of ".." means the file lies outside this root; outside all of them, the
        // bare file name is shown.
        if (!error && !relative.empty() && *relative.begin() != "..")
            return (root.filename() / relative).generic_string();
    }
    return file.filename().generic_string();
}

}  // namespace Engine
