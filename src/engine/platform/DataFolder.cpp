/*
 * Settles on one data folder per process and routes text files through it. The choice is kept in a
 * function's static, set explicitly or filled with the default on first use, and the file
 * operations pass through Resolve before touching the disk.
 */
#include "engine/platform/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/WholeFile.h"

namespace Engine {

namespace {

constexpr const char* kFolderName = "kelvo-orvands";

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    // The conventions ignore a relative data home.
    std::filesystem::path home = FromEnvironment("XDG_DATA_HOME");
    if (home.is_absolute()) return home / kFolderName;
    std::filesystem::path user = FromEnvironment("HOME");
    // Without a home, the same subfolders are used below the system's temporary folder.
    if (user.empty()) user = std::filesystem::temp_directory_path();
    return user / ".local" / "share" / kFolderName;
}

// Made absolute at once, so a later change of working directory does not move it.
void DataFolder::Set(std::filesystem::path folder) { Chosen() = std::filesystem::absolute(folder).lexically_normal(); }

const std::filesystem::path& DataFolder::Path() {
    std::optional<std::filesystem::path>& chosen = Chosen();
    if (!chosen) chosen = Default();
    std::error_code error;
    // Runs on every call, so a folder deleted meanwhile is made again.
    std::filesystem::create_directories(*chosen, error);
    if (error) throw FileError(fmt::format("cannot create the data folder {}: {}", chosen->string(), error.message()));
    return *chosen;
}

std::filesystem::path DataFolder::Resolve(std::string_view relative) {
    // Normalizing first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, "a/../b"
    // becomes "b" and passes, and "a/.." becomes ".", the folder itself, which is refused too.
    std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    bool climbs = !path.empty() && *path.begin() == "..";
    if (relative.empty() || path.has_root_path() || climbs || path == ".")
        throw FileError(fmt::format("\"{}\" is no path inside the data folder", relative));
    return Path() / path;
}

std::optional<std::string> TextFile::Read(std::string_view relative) {
    std::filesystem::path path = DataFolder::Resolve(relative);
    std::optional<std::string> content = WholeFile::Read(path);
    // An absent file is a normal empty result; one that exists but gave no content is an error.
    if (!content && std::filesystem::exists(path)) throw FileError(fmt::format("cannot read {}", path.string()));
    return content;
}

void TextFile::Write(std::string_view relative, std::string_view content) {
    std::filesystem::path path = DataFolder::Resolve(relative);
    // The atomic write puts its temporary file beside the target, so the subfolder must exist
    // first.
    std::filesystem::create_directories(path.parent_path());
    AtomicFile::Write(path, content);
}

bool TextFile::Exists(std::string_view relative) { return std::filesystem::exists(DataFolder::Resolve(relative)); }

bool TextFile::Delete(std::string_view relative) { return std::filesystem::remove(DataFolder::Resolve(relative)); }

}  // namespace Engine
