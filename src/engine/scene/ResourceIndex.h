#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Finds content files by resource path: "prefabs/enemies/zombie" is `prefabs/enemies/zombie.xml` under the first
/// content root that has it. The roots are the hand-written `content/` tree and the build's generated one; the
/// asset catalogue keeps the full index, this one only answers where a file is.
class ResourceIndex {
public:
    /// The roots searched, in order; by default the build's `content/` beside the program, then the source tree's.
    static const std::vector<std::filesystem::path>& roots();
    static void SetRoots(std::vector<std::filesystem::path> roots);

    /// The file of a resource path, none when missing. A path that climbs out of the roots (`..`) or is absolute
    /// names nothing.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                                     std::string_view extension = ".xml");
    /// Resource paths of every file under a folder ("styles"), without extension, sorted, each once.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".xml");
    /// The path to show in messages: the root's own name and the rest, "content/scenes/menu.xml".
    static std::string DisplayName(const std::filesystem::path& file);
    static bool IsSafe(std::string_view resourcePath);
};

}  // namespace Engine
