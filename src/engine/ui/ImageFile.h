#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

/// Straight-alpha RGBA pixels, four bytes a pixel, rows from the top.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

/// Reads picture files (PNG) into pixels; the one decoder the engine's atlas and sprite code share.
class ImageFile {
public:
    /// The file's pixels, or none when it is missing or not a picture this reads.
    static std::optional<RgbaImage> Read(const std::filesystem::path& file);
};

}  // namespace Engine
