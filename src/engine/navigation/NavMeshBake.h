#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/navigation/NavTypes.h"

namespace Engine {

/// Bakes level geometry into the navigation file that `NavMesh::Load` reads. Throws `std::runtime_error` when
/// the geometry gives no walkable surface.
std::vector<uint8_t> BakeNavMesh(const NavBakeInputs& inputs, const NavBakeSettings& settings);
/// Runs the hooks' `before`, collects the inputs, bakes them, and runs `after` whatever happened.
std::vector<uint8_t> BakeNavMesh(const NavBakeHooks& hooks, const std::function<NavBakeInputs()>& collect,
                                 const NavBakeSettings& settings);

}  // namespace Engine
