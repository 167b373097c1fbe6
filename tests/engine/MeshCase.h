#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Testing {

/// A mesh given as points and triangle indices, and the text its error line must hold (none for a mesh that must
/// stay quiet): the physics and the renderer are both tested on tables of broken meshes.
struct MeshCase {
    const char* name;
    std::vector<Vector3> points;
    std::vector<uint32_t> indices;
    const char* error;
};

}  // namespace Engine::Testing
