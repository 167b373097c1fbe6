/*
 * Reads sprite atlas indexes from XML and keeps a process-wide look-up from sprite name to atlas
 * and frame. SpriteAtlases::Load empties the registry, parses each index and adds it through
 * LoadedSpriteAtlases::Add, the same way in that atlases loaded later use. The first atlas to
 * claim a name keeps it, so the order of adding decides who wins. Remove passes freed names on to
 * the atlases that remain.
 */
#include "engine/assets/SpriteAtlas.h"

#include <charconv>

#include <pugixml.hpp>

#include "engine/assets/ContentIndex.h"
#include "engine/assets/LoadedSpriteAtlases.h"
#include "engine/core/Log.h"
#include "engine/platform/WholeFile.h"

namespace Engine {

namespace {
/// Reads "a,b,..." into count floats; false unless exactly that many numbers are given.
bool ReadNumbers(std::string_view text, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // The number must fill the whole item: from_chars skips no spaces, so "0.5, 0.5" is
        // refused at its second item.
        auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), out[i]);
        if (error != std::errc() || end != item.data() + item.size()) return false;
        // A comma must follow each item except the last. With a count of 2, "1" fails at the first
        // item for want of a comma and "1,2,3" at the second for having one.
        if ((comma == std::string_view::npos) != (i == count - 1)) return false;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return true;
}
}  // namespace

namespace {
struct AtlasRegistry {
    std::vector<Ref<SpriteAtlas>> atlases;
    // The Ref beside each frame pointer keeps the atlas alive, and with it the map node the
    // pointer leads to. The transparent comparison allows a look-up by string_view without
    // building a string.
    std::map<std::string, std::pair<Ref<SpriteAtlas>, const SpriteFrame*>, std::less<>> bySprite;
};

AtlasRegistry& Registry() {
    static AtlasRegistry registry;
    return registry;
}
}  // namespace

Ref<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string name, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return {};
    }
    const pugi::xml_node root = document.child("atlas");
    if (!root) {
        error = "no <atlas> element";
        return {};
    }
    // The atlas is local until the end, so an error in any sprite discards the whole atlas rather
    // than returning part of it.
    auto atlas = New<SpriteAtlas>();
    atlas->m_Name = std::move(name);
    const std::string image = root.attribute("image").as_string((atlas->m_Name + ".png").c_str());
    atlas->m_ImageKey = "sprites/" + image;
    atlas->m_Size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    for (pugi::xml_node node : root.children("sprite")) {
        SpriteFrame frame;
        frame.name = node.attribute("name").as_string();
        if (frame.name.empty()) {
            error = "a sprite without a name";
            return {};
        }
        frame.rect = {node.attribute("x").as_float(), node.attribute("y").as_float(),
                      node.attribute("width").as_float(), node.attribute("height").as_float()};
        // Writes through the address of x, so this relies on the vector's components lying next to
        // each other in the order x, y, z, w. A missing attribute takes the default text.
        if (!ReadNumbers(node.attribute("pivot").as_string("0.5,0.5"), &frame.pivot.x, 2) ||
            !ReadNumbers(node.attribute("border").as_string("0,0,0,0"), &frame.border.x, 4)) {
            error = "sprite '" + frame.name + "' has a bad pivot or border";
            return {};
        }
        // A name repeated within one index keeps its last entry, unlike a name shared between
        // atlases, where the first holder wins.
        atlas->m_Frames[frame.name] = frame;
    }
    return atlas;
}

// The pointer leads into this atlas's own map, so it is valid only while the atlas lives.
const SpriteFrame* SpriteAtlas::Find(std::string_view sprite) const {
    auto found = m_Frames.find(sprite);
    return found == m_Frames.end() ? nullptr : &found->second;
}

Rect SpriteAtlas::UvOf(const SpriteFrame& frame) const {
    // A missing width or height reads as 0; the empty rectangle avoids dividing by it.
    if (m_Size.x <= 0 || m_Size.y <= 0) return {};
    // Pixel rows count down from the top while v grows upwards, so the sprite's bottom edge gives
    // v. In a 2048 by 2048 atlas, a 64 by 64 sprite at 0,0 gets u 0, v 1 - 64/2048 = 0.96875, and
    // 0.03125 for width and height.
    return {frame.rect.x / m_Size.x, 1 - (frame.rect.y + frame.rect.height) / m_Size.y, frame.rect.width / m_Size.x,
            frame.rect.height / m_Size.y};
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, frame] : m_Frames) names.push_back(name);
    return names;
}

void SpriteAtlases::Load(const ContentIndex& content) {
    Clear();
    for (const std::string& path : content.List("sprites/")) {
        // "sprites/" is 8 characters long, so a slash from there on means a subfolder, which is
        // skipped.
        if (!path.ends_with(".xml") || path.find('/', 8) != std::string::npos) continue;
        std::string error;
        // Takes off the 8 characters of the folder and the 4 of ".xml": "sprites/ui.xml" has 14,
        // which leaves 2, "ui".
        std::string name = path.substr(8, path.size() - 12);
        Ref<SpriteAtlas> atlas = SpriteAtlas::Parse(WholeFile::Read(*content.Resolve(path)).value_or(""), name, error);
        if (!atlas) {
            Log::Error("#Assets# {}: {}", path, error);
            continue;
        }
        LoadedSpriteAtlases::Add(atlas);
    }
}

void LoadedSpriteAtlases::Add(const Ref<SpriteAtlas>& atlas) {
    AtlasRegistry& registry = Registry();
    registry.atlases.push_back(atlas);
    for (const std::string& sprite : atlas->SpriteNames()) {
        // When the name is taken, try_emplace changes nothing and returns the present entry, which
        // the warning uses to name the holder.
        auto [at, added] = registry.bySprite.try_emplace(sprite, atlas, atlas->Find(sprite));
        if (!added) Log::Warning("#Assets# sprite {} is in {} and {}", sprite, at->second.first->name(), atlas->name());
    }
}

void LoadedSpriteAtlases::Remove(const SpriteAtlas& atlas) {
    AtlasRegistry& registry = Registry();
    std::erase_if(registry.atlases, [&atlas](const Ref<SpriteAtlas>& held) { return held.get() == &atlas; });
    // Drops only the names this atlas had won. The loop below then offers every remaining sprite
    // again in order of adding: if A, B and C all have "coin" and A goes, B gets it, and C's
    // attempt changes nothing.
    std::erase_if(registry.bySprite, [&atlas](const auto& entry) { return entry.second.first.get() == &atlas; });
    // A name it held may be in an atlas that came later.
    for (const Ref<SpriteAtlas>& other : registry.atlases)
        for (const std::string& sprite : other->SpriteNames())
            registry.bySprite.try_emplace(sprite, other, other->Find(sprite));
}

// The result carries its own Ref, so the frame stays valid for the caller even after the atlas is
// removed from the registry.
SpriteAtlases::Found SpriteAtlases::Find(std::string_view sprite) {
    auto& bySprite = Registry().bySprite;
    auto found = bySprite.find(sprite);
    if (found == bySprite.end()) return {};
    return {found->second.first, found->second.second};
}

const std::vector<Ref<SpriteAtlas>>& SpriteAtlases::atlases() { return Registry().atlases; }

void SpriteAtlases::Clear() { Registry() = AtlasRegistry(); }

}  // namespace Engine
