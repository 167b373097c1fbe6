#pragma once
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// Thrown when a file cannot be read or written, or a path leaves the folder it must stay in.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Replaces a file's content so that a crash at any moment leaves either the old content or the new, never a
/// mixture: the new content goes to a temporary file beside it, reaches the disk, and is then renamed over it.
class AtomicFile {
public:
    static void Write(const std::filesystem::path& path, std::string_view content);
};

}  // namespace Engine
