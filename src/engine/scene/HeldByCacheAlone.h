#pragma once

namespace Engine {

/// Whether an entry of a content cache is held by the cache alone, so that freeing it loses nobody's object.
inline constexpr auto HeldByCacheAlone = [](const auto& entry) {
    return entry.second.get() && entry.second.get()->ReferenceCount() == 1;
};

}  // namespace Engine
