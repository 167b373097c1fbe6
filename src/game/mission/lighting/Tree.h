#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// Marks a tree of a map, for the tools that dress and bake maps.
class Tree : public Engine::Component {
public:
    static void Describe(Engine::Type<Tree>& type) { type.Name("Kelvo::Tree").Base<Engine::Component>(); }
};

}  // namespace Kelvo
