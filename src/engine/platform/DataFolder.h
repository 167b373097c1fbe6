#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The folder where the game keeps everything of one player on this machine: `$XDG_DATA_HOME/kelvo-orvands`,
/// else `~/.local/share/kelvo-orvands`, or the folder given at launch (`--data DIR`), so that two clients can run
/// side by side. Paths handed to it are relative and may not climb out of it.
class DataFolder {
public:
    /// The folder, created on first use.
    static const std::filesystem::path& Path();
    /// Chooses the folder; call before anything reads it (the launcher does, for `--data`).
    static void Set(std::filesystem::path folder);
    /// The folder the conventions give when none is set.
    static std::filesystem::path Default();
    /// A path inside the folder. Throws `FileError` for an absolute path or one that leaves the folder.
    static std::filesystem::path Resolve(std::string_view relative);
};

/// Text files inside the data folder, by relative path; writes are atomic.
class TextFile {
public:
    /// The file's content, or nothing when it does not exist. Throws `FileError` when it cannot be read.
    static std::optional<std::string> Read(std::string_view relative);
    static void Write(std::string_view relative, std::string_view content);
    static bool Exists(std::string_view relative);
    /// True when there was a file to delete.
    static bool Delete(std::string_view relative);
};

}  // namespace Engine
