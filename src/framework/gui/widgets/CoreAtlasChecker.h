#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Core {

/// Marks an object for the game's own atlas checker, which derives from this class.
class CoreAtlasChecker : public Engine::Component {
public:
    static void Describe(Engine::Type<CoreAtlasChecker>& type) {
        type.Name("Tarnwick::Core::CoreAtlasChecker").Base<Engine::Component>();
    }
};

}  // namespace Tarnwick::Core
