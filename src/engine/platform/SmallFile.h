#pragma once
#include <span>
#include <string_view>

namespace Engine {

/// Reads a small file, such as a process status the counters read every second, into the caller's buffer without
/// allocating. What does not fit is left unread; a file that cannot be opened reads as empty.
class SmallFile {
public:
    static std::string_view Read(const char* path, std::span<char> buffer);
};

}  // namespace Engine
