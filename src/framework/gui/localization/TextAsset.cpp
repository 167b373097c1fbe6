#include "framework/gui/localization/TextAsset.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/text/Font.h"

namespace Tarnwick::Core {

KELVO_REGISTER(TextAsset);

namespace {

Engine::Ref<TextAsset> ReadTextFile(const Engine::AssetRequest& request) {
    std::ifstream in(request.file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + request.file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Engine::New<TextAsset>(text.str());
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
