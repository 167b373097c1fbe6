/*
 * Builds a sprite atlas out of two bundle files: the requested file is parsed as the index, and
 * the picture is found through the location's dependencies in the bundle cache. Provide registers
 * the atlas with UiTextures and LoadedSpriteAtlases only after both have been read, so a failed
 * read leaves nothing registered. Release undoes the two registrations in the opposite order.
 */
#include "engine/ui/DownloadedAtlases.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/LoadedSpriteAtlases.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/platform/WholeFile.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImageFile.h"
#include "engine/ui/UiTextures.h"

namespace Engine {

namespace {
/// The downloaded file of the bundle the location needs besides its own: the atlas's picture.
std::filesystem::path PictureOf(const ResourceLocation& location) {
    for (const Ref<ResourceLocation>& dependency : location.dependencies) {
        const auto* bundle = dependency ? dynamic_cast<const BundleData*>(dependency->data.get()) : nullptr;
        // Dependencies that carry no bundle data are passed over, and so is the location's own
        // bundle, which is the index: for the internalId "bundle:ui" the bundle named ui is
        // skipped.
        if (!bundle || location.internalId == "bundle:" + bundle->name) continue;
        if (Assets::cache().Has(bundle->name, bundle->hash)) return Assets::cache().PathOf(bundle->name, bundle->hash);
    }
    return {};
}

Ref<Texture> ReadPicture(const SpriteAtlas& atlas, const std::filesystem::path& file, std::string& error) {
    const std::optional<RgbaImage> image = file.empty() ? std::nullopt : ImageFile::Read(file);
    if (!image) {
        error = file.empty() ? "its picture is not on this device" : "its picture is no PNG";
        return {};
    }
    if (Vector2(image->width, image->height) != atlas.size()) {
        error = "its picture is " + std::to_string(image->width) + "x" + std::to_string(image->height) +
                ", not the size its index gives";
        return {};
    }
    Ref<Texture> texture = New<Texture>();
    if (!texture->SetPixels(image->width, image->height, image->pixels, TextureWrap::Clamp)) {
        error = "its picture cannot be made a texture";
        return {};
    }
    return texture;
}
}  // namespace

bool DownloadedAtlases::CanProvide(const ResourceLocation& /*location*/, const std::type_info& type) const {
    return type == typeid(SpriteAtlas);
}

Ref<Object> DownloadedAtlases::Provide(const AssetRequest& request, const std::type_info& /*type*/) {
    std::string error;
    Ref<SpriteAtlas> atlas = SpriteAtlas::Parse(WholeFile::Read(request.file).value_or(""), request.key, error);
    // A failed parse skips the picture and leaves the texture empty, so the one check below covers
    // both failures.
    Ref<Texture> texture = atlas ? ReadPicture(*atlas, PictureOf(request.location), error) : Ref<Texture>();
    if (!texture) {
        Log::Error("#UI# the atlas {} cannot be read: {}", request.key, error);
        return {};
    }
    UiTextures::Keep(*atlas, texture);
    LoadedSpriteAtlases::Add(atlas);
    return atlas;
}

void DownloadedAtlases::Release(const ResourceLocation& /*location*/, const Ref<Object>& object) {
    const Ref<SpriteAtlas> atlas = object.As<SpriteAtlas>();
    // Objects of another type were not registered by Provide, so there is nothing to undo for
    // them.
    if (!atlas) return;
    LoadedSpriteAtlases::Remove(*atlas);
    UiTextures::Forget(*atlas);
}

}  // namespace Engine
