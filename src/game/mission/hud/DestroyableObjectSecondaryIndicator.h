#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Kelvo {

/// Marks on screen the second vulnerable part of a big enemy.
// TODO(hud): the marker itself; until then it points at no part.
class DestroyableObjectSecondaryIndicator : public Engine::Component {
public:
    static void Describe(Engine::Type<DestroyableObjectSecondaryIndicator>& type) {
        type.Name("Kelvo::DestroyableObjectSecondaryIndicator").Base<Engine::Component>();
    }
    /// The part's collider while one is marked.
    virtual Engine::Ref<Engine::Collider> secondaryVulnerableCollider() const { return {}; }
};

}  // namespace Kelvo
