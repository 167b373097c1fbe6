#pragma once
#include "engine/navigation/NavTypes.h"

namespace Engine {

class Scene;

/// Adds a scene's solid box colliders to a navigation bake as closed blocks, so that no surface is left inside
/// a building or a wreck.
void AddBoxObstacles(const Scene& scene, NavBakeInputs& inputs);

}  // namespace Engine
