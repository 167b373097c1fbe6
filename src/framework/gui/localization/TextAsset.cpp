/*
 * Turns content files into engine objects: one loader reads a whole file into a TextAsset, the
 * other hands the path on to the font class. RegisterLoaders ties each loader to its asset type.
 */
#include "framework/gui/localization/TextAsset.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/platform/WholeFile.h"
#include "engine/text/Font.h"

namespace Tarnwick::Core {

KELVO_REGISTER(TextAsset);

namespace {

Engine::Ref<TextAsset> ReadTextFile(const Engine::AssetRequest& request) {
    std::optional<std::string> text = Engine::WholeFile::Read(request.file);
    // A failed read throws with the path, so no empty TextAsset stands in for it.
    if (!text) throw std::runtime_error("cannot read " + request.file.string());
    return Engine::New<TextAsset>(std::move(*text));
}

Engine::Ref<Engine::Font> ReadFontFile(const Engine::AssetRequest& request) {
    return Engine::Font::Load(request.file.string());
}

}  // namespace

void TextAsset::RegisterLoaders() {
    Engine::Assets::RegisterLoader<TextAsset>(ReadTextFile);
    Engine::Assets::RegisterLoader<Engine::Font>(ReadFontFile);
}

}  // namespace Tarnwick::Core
