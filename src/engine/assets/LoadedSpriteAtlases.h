#pragma once
#include "engine/core/Ref.h"

namespace Engine {

class SpriteAtlas;

/// Atlases that join the sprite look-up of `SpriteAtlases` after the content's own were read (one that was
/// downloaded, say) and leave it again. Reading the content anew drops them.
class LoadedSpriteAtlases {
public:
    /// Its sprites are found by name from now on; a name that another atlas holds stays with that one.
    static void Add(const Ref<SpriteAtlas>& atlas);
    /// Its sprites are no longer found; those of other atlases stay.
    static void Remove(const SpriteAtlas& atlas);
};

}  // namespace Engine
