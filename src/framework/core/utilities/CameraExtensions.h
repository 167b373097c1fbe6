#pragma once
#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace Tarnwick::Core {

/// Converts between world points and a normalized viewport space: x and y run from 0 to 1 across the
/// camera's view, depth from -1 at the near clip plane to +1 at the far one. `aspect` is the width over the
/// height of what the camera draws into.
class CameraExtensions {
public:
    static Engine::Vector3 WorldToNormalizedViewportPoint(const Engine::Camera& camera, Engine::Vector3 point,
                                                          float aspect);
    static Engine::Vector3 NormalizedViewportToWorldPoint(const Engine::Camera& camera, Engine::Vector3 point,
                                                          float aspect);
};

}  // namespace Tarnwick::Core
