/*
 * Registers a gallery page through a static object. When the page is drawn, DrawAtlases resolves
 * each atlas's image key to a file, Decode blends the pixels over the contact sheet's background,
 * and the results are tiled. Atlases whose key does not resolve are left out.
 */
#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/drive/ContactSheet.h"
#include "engine/drive/Gallery.h"
#include "engine/ui/ImageFile.h"

// The gallery's page of the sprite atlases: every atlas image over the menus' navy, side by side.
namespace Engine {

namespace {

WindowImage Decode(const std::filesystem::path& file) {
    const std::optional<RgbaImage> decoded = ImageFile::Read(file);
    if (!decoded) {
        Log::Error("#Gallery# {} cannot be decoded", file.string());
        return {};
    }
    WindowImage image;
    image.width = decoded->width;
    image.height = decoded->height;
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0, count = static_cast<size_t>(image.width) * image.height; i < count; ++i) {
        // The result has three bytes a pixel and no alpha, so transparency is settled here. At
        // alpha 128, a channel of 200 over a background of 40 gives (200 * 128 + 40 * 127) / 255 =
        // 120.
        const uint32_t alpha = decoded->pixels[i * 4 + 3];
        for (size_t c = 0; c < 3; ++c) {
            image.rgb[i * 3 + c] = static_cast<uint8_t>(
                (decoded->pixels[i * 4 + c] * alpha + ContactSheet::kBackground[c] * (255 - alpha)) / 255);
        }
    }
    return image;
}

WindowImage DrawAtlases(Application&) {
    std::vector<WindowImage> images;
    for (const Ref<SpriteAtlas>& atlas : SpriteAtlases::atlases()) {
        if (auto file = Assets::content().Resolve(atlas->imageKey())) images.push_back(Decode(*file));
    }
    return ContactSheet::Tile(images, 2, 512);
}

const GalleryRegistration g_AtlasPage("sprites", "assets", DrawAtlases);

}  // namespace

}  // namespace Engine
