#include "engine/platform/WholeFile.h"

#include <fstream>

namespace Engine {

std::optional<std::string> WholeFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) content.append(chunk, static_cast<size_t>(in.gcount()));
    // A failed read sets the bad bit; the end of the file only sets the end and fail bits.
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace Engine
