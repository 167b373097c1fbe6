#include "engine/text/InlineSprites.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/text/Unicode.h"

namespace Engine {

namespace {
/// The character a sprite's name stands for, or 0 when the name is none of "u" and a hexadecimal code point.
char32_t CharacterOf(std::string_view name) {
    if (name.size() < 2 || name.front() != 'u') return 0;
    uint32_t code = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), code, 16);
    if (error != std::errc() || end != name.data() + name.size() || code == 0 || code > 0x10FFFF) return 0;
    if (code >= 0xD800 && code <= 0xDFFF) return 0;  // a surrogate is half a character
    return static_cast<char32_t>(code);
}
}  // namespace

InlineSprites::InlineSprites(Ref<SpriteAtlas> atlas) : m_Atlas(std::move(atlas)) {
    if (!m_Atlas) return;
    for (const auto& name : m_Atlas->SpriteNames())
        if (const char32_t character = CharacterOf(name)) m_Frames[character] = m_Atlas->Find(name);
}

Ref<InlineSprites> InlineSprites::Named(std::string_view atlas) {
    static std::map<std::string, Ref<InlineSprites>, std::less<>> cache;
    if (atlas.empty()) return {};
    const auto& atlases = SpriteAtlases::atlases();
    const auto found = std::ranges::find_if(atlases, [&](const auto& each) { return each && each->name() == atlas; });
    if (found == atlases.end()) return {};
    auto& kept = cache[std::string(atlas)];
    // A reload of the content brings new atlas objects; a set keeps pointers into its own.
    if (!kept || &kept->atlas() != found->get()) kept = New<InlineSprites>(*found);
    return kept;
}

const SpriteFrame* InlineSprites::Find(char32_t character) const {
    const auto found = m_Frames.find(character);
    return found == m_Frames.end() ? nullptr : found->second;
}

std::vector<std::string> InlineSprites::Characters() const {
    std::vector<char32_t> codes;
    for (const auto& [character, frame] : m_Frames) codes.push_back(character);
    std::ranges::sort(codes);
    std::vector<std::string> characters;
    for (const char32_t code : codes) characters.push_back(Unicode::Encode(std::u32string_view(&code, 1)));
    return characters;
}

}  // namespace Engine
