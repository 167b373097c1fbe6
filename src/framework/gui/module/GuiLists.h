/*
 * Searches and edits lists of weak window references by address. Contains, RemoveFirst and AddOnce
 * all rest on the linear search in IndexOf, so they agree on which entry belongs to a window.
 */
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// Look-ups in the GUI's weak window lists, by identity, so that entries of destroyed windows can still be found.
struct GuiLists {
    static constexpr size_t npos = static_cast<size_t>(-1);

    template <class T>
    static size_t IndexOf(const std::vector<Engine::Weak<T>>& list, const void* window) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].SameAs(window)) return i;
        return npos;
    }
    template <class T>
    static bool Contains(const std::vector<Engine::Weak<T>>& list, const void* window) {
        // Null is never contained, whatever SameAs makes of an empty entry.
        return window && IndexOf(list, window) != npos;
    }
    template <class T>
    static void RemoveFirst(std::vector<Engine::Weak<T>>& list, const void* window) {
        const size_t index = IndexOf(list, window);
        if (index != npos) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // A window already listed keeps its place and is not moved to the end.
    template <class T>
    static void AddOnce(std::vector<Engine::Weak<T>>& list, const Engine::Ref<T>& window) {
        if (!Contains(list, window.get())) list.emplace_back(window);
    }
};

}  // namespace Tarnwick::Core
