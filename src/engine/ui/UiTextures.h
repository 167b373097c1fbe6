#pragma once
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {

class SpriteAtlas;
class Texture;

/// The textures of sprite atlases, decoded from their PNG files in the content tree once and kept.
class UiTextures {
public:
    /// The atlas's texture; empty, with an error line naming the file, when it cannot be read.
    static Ref<Texture> Of(const SpriteAtlas& atlas);
    /// The texture of an atlas whose picture is no content file (a downloaded one), until `Forget`.
    static void Keep(const SpriteAtlas& atlas, Ref<Texture> texture);
    static void Forget(const SpriteAtlas& atlas);
    /// A page of the shared glyph atlas as white with the glyphs' coverage as alpha.
    static Ref<Texture> GlyphPage(int page);
    /// Uploads the glyphs drawn into the atlas since the last call; the canvas renderer calls it before drawing.
    static void UploadGlyphs();
    /// A 1x1 white texture for plain colour, so that it batches like any other.
    static const Ref<Texture>& White();
    /// A round white spot with a soft rim, for particles on the canvas.
    static const Ref<Texture>& Spot();
    /// Lets every texture read from the content go; the next use reads them again. For a lost context and tests.
    static void Clear();
};

}  // namespace Engine
