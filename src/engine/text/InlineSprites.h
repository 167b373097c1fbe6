#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Pictures that stand in a text for single characters, as the chat's emoticons do: each sprite of an atlas
/// named "u" and the character's code point in hexadecimal ("u1F600") is drawn in the character's place, as
/// tall as the line's letters, instead of a glyph of the font.
class InlineSprites : public Object {
public:
    /// The set of an atlas; empty when the atlas has no such sprites.
    explicit InlineSprites(Ref<SpriteAtlas> atlas);
    /// The set of the content's atlas of that name, kept once read; none when there is no such atlas.
    static Ref<InlineSprites> Named(std::string_view atlas);

    const SpriteFrame* Find(char32_t character) const;
    const SpriteAtlas& atlas() const { return *m_Atlas; }
    /// The characters that have a picture, each as UTF-8, in the order of their code points.
    std::vector<std::string> Characters() const;
    bool empty() const { return m_Frames.empty(); }

private:
    Ref<SpriteAtlas> m_Atlas;
    std::unordered_map<char32_t, const SpriteFrame*> m_Frames;
};

}  // namespace Engine
