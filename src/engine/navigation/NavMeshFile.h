#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/navigation/NavTypes.h"

namespace Engine {

/// The navigation file: the links as baked, then the one tile of the mesh.
struct NavMeshFile {
    static constexpr uint32_t Version = 1;
    /// Poly flags: bit `area` for each area, and this one on links so that steering never crosses one alone.
    static constexpr uint16_t LinkFlag = 1u << 15;

    std::vector<NavLinkDesc> links;
    std::vector<uint8_t> tile;

    std::vector<uint8_t> Encode() const;
    /// Throws `std::runtime_error` on a file that is not one, or is cut short.
    static NavMeshFile Decode(std::span<const uint8_t> bytes);
};

}  // namespace Engine
