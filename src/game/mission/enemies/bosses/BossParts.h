#pragma once
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

/// Looks up the named pieces a boss's skin carries (its shield, its effects).
struct BossParts {
    /// The component on the first object of that name anywhere below the root, the root itself included.
    template <class T>
    static Engine::Ref<T> Find(const Engine::Transform& root, std::string_view name) {
        if (root.gameObject().name() == name)
            if (auto found = root.gameObject().GetComponent<T>()) return found;
        for (size_t i = 0; i < root.childCount(); ++i)
            if (auto found = Find<T>(root.GetChild(i), name)) return found;
        return {};
    }
};

}  // namespace Kelvo
