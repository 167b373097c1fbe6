#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The built-in resources by their path inside the content tree ("prefabs/Hero.xml"), over several roots:
/// the hand-written content/ and the build's generated content. Game code names resources by these paths
/// only, never by a file path. Where two roots hold the same path the earlier root wins, so a hand-made file
/// replaces a generated one.
class ContentIndex {
public:
    /// The roots for an executable: `contentDir` when given, else the source tree's content/ found above the
    /// executable; then the generated content/ beside the executable. Missing folders are left out.
    static std::vector<std::filesystem::path> FindRoots(const std::filesystem::path& executable,
                                                        const std::filesystem::path& contentDir = {});
    /// True for a path that stays inside a root: relative, with no "..", no drive and no backslashes.
    static bool IsSafePath(std::string_view path);

    /// Scans the roots; a later Build replaces the index.
    void Build(const std::vector<std::filesystem::path>& roots);
    /// The file of a content path, or nothing for an unknown or unsafe path.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    bool Contains(std::string_view path) const { return Resolve(path).has_value(); }
    /// Every content path, sorted; with a prefix, those under it ("sprites/").
    std::vector<std::string> List(std::string_view prefix = {}) const;
    const std::vector<std::filesystem::path>& roots() const { return m_Roots; }

private:
    std::vector<std::filesystem::path> m_Roots;
    std::map<std::string, std::filesystem::path, std::less<>> m_Files;
};

}  // namespace Engine
