#pragma once
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Kelvo::Extensions {

/// Searches of the scene tree.
class VantorExtensions {
public:
    /// The first transform named `name`, breadth first from `parent` itself, level by level in child order;
    /// empty when there is none. Not re-entrant: it keeps one queue for every search.
    static Engine::Ref<Engine::Transform> FindDeepChild(Engine::Transform& parent, std::string_view name);
};

}  // namespace Kelvo::Extensions
