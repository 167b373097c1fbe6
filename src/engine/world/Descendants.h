#pragma once
#include <string_view>

#include "engine/scene/GameObject.h"

namespace Engine {

/// The first descendant of `root` (itself included) with the name, depth first; none when missing.
inline Transform* FindDescendant(Transform& root, std::string_view name) {
    if (root.gameObject().name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (Transform* found = FindDescendant(root.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace Engine
