#pragma once

namespace Engine {

/// Loads the sprite atlases of the content. The hand-written tree keeps each atlas's manifest under the path
/// that the build gives the atlas made from it (`sprites/menu.xml`), and the hand-written root wins a shared
/// path; so atlases are read over the same roots in the opposite order, the generated ones first.
class AtlasContent {
public:
    static void Load();
};

}  // namespace Engine
