#pragma once
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

/// Looks up the named pieces a boss's skin carries (its shield, its effects).
struct BossParts {
    /// The first object of that name anywhere below the root, the root itself included; none without one.
    static const Engine::Transform* FindObject(const Engine::Transform& root, std::string_view name) {
        if (root.gameObject().name() == name) return &root;
        for (size_t i = 0; i < root.childCount(); ++i)
            if (const auto* found = FindObject(root.GetChild(i), name)) return found;
        return nullptr;
    }
    /// The component on that object.
    template <class T>
    static Engine::Ref<T> Find(const Engine::Transform& root, std::string_view name) {
        const auto* found = FindObject(root, name);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
    /// The first component of the kind on that object or below it.
    template <class T>
    static Engine::Ref<T> FindBelow(const Engine::Transform& root, std::string_view name) {
        const auto* found = FindObject(root, name);
        return found ? found->gameObject().GetComponentInChildren<T>() : nullptr;
    }
};

}  // namespace Kelvo
