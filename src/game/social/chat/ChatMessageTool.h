#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class InlineSprites;
}  // namespace Engine

namespace Kelvo {

/// The characters of chat texts that the system font must draw: the emoticons, which a sprite set draws, are
/// left out, and every other character is asked for once.
class ChatMessageTool {
public:
    /// The characters a sprite set draws, each as a string (one character, as UTF-8).
    static std::vector<std::string> CreateList(const Engine::InlineSprites* sprites);
    /// The text without any of the listed strings, removed in the list's order; the text itself without a list.
    static std::string RemoveOwnedCharacters(std::string text, const std::vector<std::string>* owned);
    /// The distinct characters of the texts in order of first appearance, the listed ones left out.
    static std::string PrepareTextForPreload(const std::vector<std::string>& texts,
                                             const std::vector<std::string>* preloadedCharacters);
};

}  // namespace Kelvo
