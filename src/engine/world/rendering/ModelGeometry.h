#pragma once
#include "engine/navigation/NavTypes.h"

namespace Engine {

class Scene;

/// Adds the unmoving meshes of a scene's models, in world space, to a navigation bake.
void AddModelGeometry(const Scene& scene, NavBakeInputs& inputs);

}  // namespace Engine
