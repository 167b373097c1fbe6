#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// Reads a whole file into memory, byte for byte: no line ends are changed, so it serves text and binary alike.
class WholeFile {
public:
    /// The file's bytes; an empty file gives an empty string. Nothing when the file cannot be opened (missing, a
    /// folder, not permitted) or a read fails part-way, so a caller never mistakes a partial file for the whole.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace Engine
