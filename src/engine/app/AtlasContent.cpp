#include "engine/app/AtlasContent.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/SpriteAtlas.h"

namespace Engine {

void AtlasContent::Load() {
    auto roots = Assets::content().roots();
    std::ranges::reverse(roots);
    ContentIndex generatedFirst;
    generatedFirst.Build(roots);
    SpriteAtlases::Load(generatedFirst);
}

}  // namespace Engine
