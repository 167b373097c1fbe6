/*
 * Fills the caller's buffer from the start of a file and returns a view into that buffer, valid
 * only as long as the buffer is.
 */
#include "engine/platform/SmallFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

std::string_view SmallFile::Read(const char* path, std::span<char> buffer) {
    size_t length = 0;
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    ssize_t got = 0;
    // One read may deliver less than asked. The loop ends on a full buffer, the end of the file or
    // an error, and keeps what came before.
    while (length < buffer.size() && (got = ::read(file, buffer.data() + length, buffer.size() - length)) > 0)
        length += static_cast<size_t>(got);
    ::close(file);
    return {buffer.data(), length};
}

}  // namespace Engine
