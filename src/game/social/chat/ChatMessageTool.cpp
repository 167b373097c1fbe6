/*
 * Reduces chat texts to the characters a font still has to supply. PrepareTextForPreload strips
 * the listed strings from each text and collects the remaining characters without repeats.
 */
#include "game/social/chat/ChatMessageTool.h"

#include <set>

#include "engine/text/InlineSprites.h"
#include "engine/text/Unicode.h"

namespace Kelvo {

std::vector<std::string> ChatMessageTool::CreateList(const Engine::InlineSprites* sprites) {
    return sprites ? sprites->Characters() : std::vector<std::string>{};
}

std::string ChatMessageTool::RemoveOwnedCharacters(std::string text, const std::vector<std::string>* owned) {
    if (!owned) return text;
    for (const auto& character : *owned) {
        // An empty string is found at every position and erasing it changes nothing, so the loop
        // below would not end.
        if (character.empty()) continue;
        // The search goes on at the same position, since the erase moved the following characters
        // there.
        for (size_t at = text.find(character); at != std::string::npos; at = text.find(character, at))
            text.erase(at, character.size());
    }
    return text;
}

std::string ChatMessageTool::PrepareTextForPreload(const std::vector<std::string>& texts,
                                                   const std::vector<std::string>* preloadedCharacters) {
    std::u32string distinct;
    std::set<char32_t> seen;
    for (const auto& text : texts)
        for (const char32_t character : Engine::Unicode::Decode(RemoveOwnedCharacters(text, preloadedCharacters)))
            if (seen.insert(character).second) distinct.push_back(character);
    return Engine::Unicode::Encode(distinct);
}

}  // namespace Kelvo
