/*
 * Turns a camera's position, rotation and lens settings into left-handed view and projection
 * matrices.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Camera::LookAt(const Vector3& point, const Vector3& up) {
    Vector3 forward = point - position;
    // A point at the camera itself gives no direction, so the rotation stays as it was.
    if (glm::length(forward) < 1e-6f) return;
    rotation = glm::quatLookAtLH(glm::normalize(forward), up);
}

// Up comes from the rotation too, so a rolled camera keeps its roll.
Matrix4 Camera::View() const { return glm::lookAtLH(position, position + Forward(), rotation * Vector3(0, 1, 0)); }

Matrix4 Camera::Projection(float aspect) const {
    // GLES keeps clip depth in -1..1, whatever the maths header is set to.
    if (orthographic) {
        // Size 5 at aspect 2 shows 10 units up and 20 across.
        float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

}  // namespace Engine
