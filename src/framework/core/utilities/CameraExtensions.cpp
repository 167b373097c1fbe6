/*
 * Maps points between world space and a normalized viewport through two mirrored chains. One
 * rotates the point into the camera's frame, divides by half the view's size and remaps the depth;
 * the other undoes those steps in reverse order. HalfExtent serves both, and DepthOf and
 * DistanceOf must stay exact inverses for a round trip to return the same point.
 */
#include "framework/core/utilities/CameraExtensions.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace Tarnwick::Core {

using Engine::Camera;
using Engine::Vector3;

namespace {

// Half the view's width and height at a distance z in front of the camera.
Engine::Vector2 HalfExtent(const Camera& camera, float z, float aspect) {
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : z * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

// Perspective depth is not linear in z: with clip planes at 1 and 3 it is 2 - 3 / z, giving -1 at
// 1, 0 at 1.5 and +1 at 3.
float DepthOf(const Camera& camera, float z) {
    const float n = camera.nearClip, f = camera.farClip;
    if (camera.orthographic) return (z - n) * 2 / (f - n) - 1;
    return (f + n) / (f - n) + (1 / z) * (-2 * f * n / (f - n));
}

float DistanceOf(const Camera& camera, float depth) {
    const float n = camera.nearClip, f = camera.farClip;
    if (camera.orthographic) return (depth + 1) * (f - n) * 0.5f + n;
    return (-2 * f * n / (f - n)) / (depth - (f + n) / (f - n));
}

}  // namespace

Vector3 CameraExtensions::WorldToNormalizedViewportPoint(const Camera& camera, Vector3 point, float aspect) {
    const Vector3 local = glm::inverse(camera.rotation) * (point - camera.position);
    const Engine::Vector2 half = HalfExtent(camera, local.z, aspect);
    // Nothing is clamped, so a point outside the view gets coordinates outside 0 to 1.
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, DepthOf(camera, local.z)};
}

Vector3 CameraExtensions::NormalizedViewportToWorldPoint(const Camera& camera, Vector3 point, float aspect) {
    // The distance has to come first, because a perspective view's half extent grows with it.
    const float z = DistanceOf(camera, point.z);
    const Engine::Vector2 half = HalfExtent(camera, z, aspect);
    const Vector3 local((point.x - 0.5f) * 2 * half.x, (point.y - 0.5f) * 2 * half.y, z);
    return camera.position + camera.rotation * local;
}

}  // namespace Tarnwick::Core
