/*
 * Finds the content folders, scans them into a sorted map from content path to file, and answers
 * look-ups from that map. The order of the roots decides which file wins: FindRoots puts the
 * generated folder last, and Build keeps the first file it meets for a path. Resolve and List do
 * not go back to the disk, so a file added after a Build is unknown until the next one.
 */
#include "engine/assets/ContentIndex.h"

#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {
/// A root's top folder that holds the content the game downloads from its content host instead of shipping, under
/// the same paths: it is left out of the index.
constexpr std::string_view kRemoteFolder = "remote";
}  // namespace

std::vector<fs::path> ContentIndex::FindRoots(const fs::path& executable, const fs::path& contentDir) {
    std::vector<fs::path> roots;
    std::error_code error;
    const fs::path beside = fs::absolute(executable, error).parent_path();
    auto add = [&](const fs::path& candidate) {
        if (!fs::is_directory(candidate, error)) return;
        // Roots are compared in canonical form, so a folder reached by two routes is listed once,
        // at its earlier place.
        const fs::path canonical = fs::weakly_canonical(candidate, error);
        for (const fs::path& known : roots)
            if (known == canonical) return;
        roots.push_back(canonical);
    };
    if (!contentDir.empty()) {
        add(contentDir);
    } else {
        // The executable lives in build/<preset>/; the source tree's content/ sits some levels above it.
        for (fs::path up = beside.parent_path(); !up.empty(); up = up.parent_path()) {
            if (fs::is_directory(up / "content", error) && fs::exists(up / "CMakeLists.txt", error)) {
                add(up / "content");
                break;
            }
            // The parent of the root is the root itself, so the test for an empty path would not
            // end the loop.
            if (up == up.root_path()) break;
        }
    }
    add(beside / "content");
    return roots;
}

bool ContentIndex::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the end so that a trailing slash is caught: after "sprites/" start is 8,
    // equal to the size, and the empty last part is refused.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

void ContentIndex::Build(const std::vector<fs::path>& roots) {
    m_Roots = roots;
    m_Files.clear();
    std::error_code error;
    for (const fs::path& root : roots) {
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
            // Depth 0 is the root's own level, so a folder of this name deeper down is still
            // indexed.
            if (it.depth() == 0 && it->path().filename() == kRemoteFolder) {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file(error)) continue;
            const std::string path = it->path().lexically_relative(root).generic_string();
            m_Files.emplace(path, it->path());  // an earlier root keeps its file
        }
    }
}

std::optional<fs::path> ContentIndex::Resolve(std::string_view path) const {
    if (!IsSafePath(path)) return std::nullopt;
    auto found = m_Files.find(path);
    if (found == m_Files.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> ContentIndex::List(std::string_view prefix) const {
    std::vector<std::string> paths;
    // The map is sorted, so paths sharing a prefix lie together and the first that lacks it ends
    // the scan.
    for (auto it = m_Files.lower_bound(prefix); it != m_Files.end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->first);
    return paths;
}

}  // namespace Engine
