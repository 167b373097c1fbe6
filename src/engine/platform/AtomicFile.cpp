/*
 * Writes a file by filling a temporary one, flushing it and renaming it over the target, then
 * flushing the folder. Failures up to the rename are thrown as FileError with the system's reason.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

/// Closes a descriptor however the write ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() {
        if (m_Fd >= 0) close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_Fd; }

private:
    int m_Fd;
};

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path) {
    throw FileError(fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(errno)));
}

// A write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
// other 6. An interrupted call is simply repeated.
void WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("write", path);
        content.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::filesystem::path temporary = path;
    // Process 42 writes "a.txt" through "a.txt.42.tmp". Staying in the same folder keeps the
    // rename within one file system.
    temporary += fmt::format(".{}.tmp", getpid());
    {
        Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (file.get() < 0) Fail("create", temporary);
        WriteAll(file.get(), content, temporary);
        if (fsync(file.get()) != 0) Fail("flush", temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Removing the temporary file may overwrite errno, which Fail still needs.
        int error = errno;
        std::remove(temporary.c_str());
        errno = error;
        Fail("replace", path);
    }
    // The rename itself is only durable once the folder is flushed.
    Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) fsync(directory.get());
}

}  // namespace Engine
