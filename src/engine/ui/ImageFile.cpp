/*
 * Decodes a PNG file into RGBA pixels with stb_image, whose implementation is compiled here.
 */
#include "engine/ui/ImageFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_FAILURE_STRINGS
#include <stb_image.h>

namespace Engine {

std::optional<RgbaImage> ImageFile::Read(const std::filesystem::path& file) {
    RgbaImage image;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) return std::nullopt;
    // Copied so that stb's buffer can be freed; the cast makes the product size_t, not int.
    image.pixels.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace Engine
