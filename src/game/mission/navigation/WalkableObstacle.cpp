/*
 * Registers the marker's four settings by name and looks up the modifier volume beside it.
 */
#include "game/mission/navigation/WalkableObstacle.h"

#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshModifierVolume.h"

namespace Kelvo {

KELVO_REGISTER(WalkableObstacle);

void WalkableObstacle::Describe(Engine::Type<WalkableObstacle>& type) {
    type.Name("Kelvo::WalkableObstacle")
        .Base<Engine::Component>()
        .Field("area", &WalkableObstacle::area)
        .Field("tileSize", &WalkableObstacle::tileSize)
        .Field("linkSize", &WalkableObstacle::linkSize)
        .Field("layerMask", &WalkableObstacle::layerMask);
}

Engine::Ref<Engine::NavMeshModifierVolume> WalkableObstacle::modifier() const {
    // Looked up at each call and not stored here, so a volume swapped at run time is picked up.
    return GetComponent<Engine::NavMeshModifierVolume>();
}

}  // namespace Kelvo
