#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// One active ability of a hero; what it deals is credited to the hero controller that owns it.
// TODO(abilities): the abilities themselves; until then no ability names an owner.
class AbstractAbility : public Engine::Component {
public:
    static void Describe(Engine::Type<AbstractAbility>& type) {
        type.Name("Kelvo::AbstractAbility").Base<Engine::Component>();
    }
    /// The hero controller that fired the ability; none while it has none.
    virtual Engine::Ref<Engine::Object> ownerController() const { return {}; }
};

}  // namespace Kelvo
