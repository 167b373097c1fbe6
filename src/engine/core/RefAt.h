#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// The entry of `list` at `index`, or none for an index outside it: authored lists are read at indexes that the
/// game counts, which the content may not reach.
template <class T>
Ref<T> RefAt(const std::vector<Ref<T>>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace Engine
