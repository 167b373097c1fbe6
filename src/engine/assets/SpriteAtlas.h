#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace Engine {

class ContentIndex;

/// One sprite of an atlas. `rect` is in pixels from the image's top left corner; `pivot` is 0..1 of the
/// sprite's size from its bottom left; `border` holds the unstretched edges of a sliced sprite in pixels,
/// as (left, bottom, right, top).
struct SpriteFrame {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0};
};

/// The index of one atlas image, read from the sprite pipeline's `sprites/NAME.xml` beside `NAME.png`:
///
///     <atlas image="NAME.png" width="2048" height="2048">
///       <sprite name="coin" x="0" y="0" width="64" height="64" pivot="0.5,0.5" border="0,0,0,0"
///               left="0" bottom="0" right="0" top="0"/>
///     </atlas>
///
/// The image itself is loaded as a texture by its key, through the texture loader.
class SpriteAtlas : public Object {
public:
    /// Empty, with `error` set, when the text is not an atlas index.
    static Ref<SpriteAtlas> Parse(std::string_view text, std::string name, std::string& error);

    const SpriteFrame* Find(std::string_view sprite) const;
    /// The sprite's rectangle in texture coordinates 0..1, with v growing upwards.
    Rect UvOf(const SpriteFrame& frame) const;
    const std::string& name() const { return m_Name; }
    /// The content key of the atlas image: "sprites/NAME.png".
    const std::string& imageKey() const { return m_ImageKey; }
    Vector2 size() const { return m_Size; }
    std::vector<std::string> SpriteNames() const;

private:
    std::string m_Name;
    std::string m_ImageKey;
    Vector2 m_Size{0};
    std::map<std::string, SpriteFrame, std::less<>> m_Frames;
};

/// Every atlas of the content tree, for finding a sprite by its name alone.
class SpriteAtlases {
public:
    struct Found {
        Ref<SpriteAtlas> atlas;
        const SpriteFrame* frame = nullptr;
        explicit operator bool() const { return frame != nullptr; }
    };

    /// Reads every `sprites/*.xml` of the content; a sprite name in two atlases stays with the first by name.
    static void Load(const ContentIndex& content);
    static Found Find(std::string_view sprite);
    static const std::vector<Ref<SpriteAtlas>>& atlases();
    static void Clear();
};

}  // namespace Engine
