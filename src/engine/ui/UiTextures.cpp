/*
 * Holds the textures canvases draw from: atlas pictures, the white and spot textures made in code,
 * and the glyph pages. One cache, shared by all the methods, is filled as textures are first asked
 * for. `UploadGlyphs` fills page textures that graphics may already hold, so it has to run after
 * glyphs are drawn into the atlas and before rendering. The loader for raw pictures is registered
 * here too, but its textures do not go into this cache.
 */
#include "engine/ui/UiTextures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/ImageFile.h"

namespace Engine {

namespace {
struct TextureCache {
    std::map<std::string, Ref<Texture>, std::less<>> textures;
    /// Pictures that have no content file to read again.
    std::map<std::string, Ref<Texture>, std::less<>> kept;
    Ref<Texture> white;
    Ref<Texture> spot;
    std::vector<Ref<Texture>> glyphPages;
};

TextureCache& Cache() {
    static TextureCache cache;
    return cache;
}

// A key that resolves to no file and a file that cannot be read end the same way, with one error
// line and an empty reference.
Ref<Texture> Decode(const std::string& key) {
    const std::optional<std::filesystem::path> file = Assets::content().Resolve(key);
    const std::optional<RgbaImage> image = file ? ImageFile::Read(*file) : std::nullopt;
    if (!image) {
        Log::Error("#UI# the atlas image {} cannot be read", key);
        return {};
    }
    Ref<Texture> texture = New<Texture>();
    if (!texture->SetPixels(image->width, image->height, image->pixels, TextureWrap::Clamp)) return {};
    return texture;
}
/// A picture file of the content tree as a texture, for raw images (the menus' large pictures).
Ref<Object> ReadTextureFile(const AssetRequest& request) {
    const std::optional<RgbaImage> image = ImageFile::Read(request.file);
    if (!image) {
        Log::Error("#UI# the picture {} cannot be read", request.key);
        return {};
    }
    Ref<Texture> texture = New<Texture>();
    if (!texture->SetPixels(image->width, image->height, image->pixels, TextureWrap::Clamp)) return {};
    return texture;
}

// The comma expression registers the loader during static initialisation; `true` only gives the
// constant its value.
const bool g_TextureLoader = (Assets::RegisterBuiltInLoader(typeid(Texture), ReadTextureFile), true);

}  // namespace

Ref<Texture> UiTextures::Of(const SpriteAtlas& atlas) {
    TextureCache& cache = Cache();
    // Looked up first, so a kept picture wins over a decoded one, or a failed read, stored under
    // the same key.
    if (auto kept = cache.kept.find(atlas.imageKey()); kept != cache.kept.end()) return kept->second;
    auto found = cache.textures.find(atlas.imageKey());
    if (found != cache.textures.end()) return found->second;
    Ref<Texture> texture = Decode(atlas.imageKey());
    // An empty result is stored as well, so an unreadable picture is read and reported once, not
    // at every call, until `Clear`.
    cache.textures.emplace(atlas.imageKey(), texture);
    return texture;
}

// Keeping a second texture under the same image key replaces the first.
void UiTextures::Keep(const SpriteAtlas& atlas, Ref<Texture> texture) {
    Cache().kept[atlas.imageKey()] = std::move(texture);
}

void UiTextures::Forget(const SpriteAtlas& atlas) { Cache().kept.erase(atlas.imageKey()); }

const Ref<Texture>& UiTextures::White() {
    TextureCache& cache = Cache();
    if (!cache.white) {
        cache.white = New<Texture>();
        cache.white->SetPixels(1, 1, {255, 255, 255, 255}, TextureWrap::Clamp);
    }
    return cache.white;
}

const Ref<Texture>& UiTextures::Spot() {
    TextureCache& cache = Cache();
    if (!cache.spot) {
        constexpr int size = 32;
        std::vector<uint8_t> rgba(size * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Pixel centres are mapped to -1..1, so column 0 gives -0.96875 and column 31
                // gives 0.96875, and the spot is symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                // A full core to half the radius, so that a small particle keeps its body.
                const float fall = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 2, 0.f, 1.f);
                uint8_t* pixel = &rgba[static_cast<size_t>((y * size + x) * 4)];
                pixel[0] = pixel[1] = pixel[2] = 255;
                // Alpha is 255 up to distance 0.5 and 0 from distance 1 on; at 0.75 `fall` is 0.5,
                // which gives 128.
                pixel[3] = static_cast<uint8_t>(std::lround(255 * fall));
            }
        cache.spot = New<Texture>();
        cache.spot->SetPixels(size, size, rgba, TextureWrap::Clamp);
    }
    return cache.spot;
}

// Makes textures without pixels up to the page asked for, so a mesh can refer to a page before
// `UploadGlyphs` fills it. Asking for page 2 first makes pages 0, 1 and 2; a negative page gives
// an empty reference.
Ref<Texture> UiTextures::GlyphPage(int page) {
    std::vector<Ref<Texture>>& pages = Cache().glyphPages;
    if (page < 0) return {};
    while (pages.size() <= static_cast<size_t>(page)) pages.push_back(New<Texture>());
    return pages[static_cast<size_t>(page)];
}

void UiTextures::UploadGlyphs() {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    for (int page = 0; page < atlas.pageCount(); ++page) {
        const bool dirty = !atlas.TakeDirty(page).empty();
        Ref<Texture> texture = GlyphPage(page);
        // A page without changes is still sent when its texture has no handle yet, as after
        // `Clear` has dropped the old ones.
        if (!dirty && texture->Handle()) continue;
        // Whole pages are sent again: new glyphs come in bursts when a screen first shows.
        const AtlasPage& source = atlas.page(page);
        // Everything starts at 255 and only alpha is overwritten, so a coverage of 64 becomes 255,
        // 255, 255, 64 and the vertex colour can tint the glyph.
        std::vector<uint8_t> rgba(source.pixels.size() * 4, 255);
        for (size_t i = 0; i < source.pixels.size(); ++i) rgba[i * 4 + 3] = source.pixels[i];
        texture->SetPixels(source.width, source.height, rgba, TextureWrap::Clamp);
    }
}

void UiTextures::Clear() {
    // Moved out before the reset and put back after it, since assigning an empty cache would drop
    // the kept pictures too.
    auto kept = std::move(Cache().kept);
    Cache() = {};
    Cache().kept = std::move(kept);
}

}  // namespace Engine
