#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

/// Scene and prefab files by resource path. A prefab is read once into a sleeping template that instances copy.
class SceneFile {
public:
    /// The root objects of a scene file, outside any scene; throws `ContentError` for a missing or bad file.
    static std::vector<Ref<GameObject>> Read(std::string_view key);
    /// The template of a prefab, the same each time; none for a missing file, `ContentError` for a bad one.
    static Ref<GameObject> Prefab(std::string_view key);
    /// Destroys the templates read so far; instances already made stay.
    static void ForgetPrefabs();
    /// Drops the templates that nothing but this cache holds; the others stay the same. Returns how many.
    static int FreeUnusedPrefabs();
    /// The whole text of a content file, or none.
    static bool ReadText(std::string_view key, std::string& text, std::string& displayName);
};

}  // namespace Engine
