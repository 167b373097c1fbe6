/*
 * Gives access to a tightly packed picture, three bytes a pixel, and saves it through
 * stb_image_write, whose implementation is compiled here.
 */
#include "engine/platform/WindowImage.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <system_error>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma clang diagnostic pop

namespace Engine {

uint32_t WindowImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // In a picture 4 wide, x 1 and y 2 is pixel 9, which starts at byte 27.
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

bool WindowImage::IsOneColour() const {
    // Starts at the second pixel, so an empty or one-pixel picture counts as one colour.
    for (size_t i = 3; i + 2 < rgb.size(); i += 3)
        if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2]) return false;
    return true;
}

bool WindowImage::WritePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
        Log::Error("#Render# no picture to write to {}", path);
        return false;
    }
    // With an error code create_directories does not throw; a folder that could not be made shows
    // up as a failed write below.
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        Log::Error("#Render# could not write {}", path);
        return false;
    }
    return true;
}

}  // namespace Engine
