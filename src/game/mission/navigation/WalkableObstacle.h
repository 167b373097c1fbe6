#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class NavMeshModifierVolume;
}

namespace Kelvo {

/// Marks something enemies may climb over. Its area modifier, beside it, gives the bake its navigation area; the
/// other values are for the authoring tools alone.
class WalkableObstacle : public Engine::Component {
public:
    static void Describe(Engine::Type<WalkableObstacle>& type);

    Engine::Ref<Engine::NavMeshModifierVolume> modifier() const;

    int area = 3;
    float tileSize = 0.75f;
    float linkSize = 0.2f;
    int32_t layerMask = -1;
};

}  // namespace Kelvo
