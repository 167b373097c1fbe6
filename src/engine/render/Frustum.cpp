/*
 * Takes the planes out of a view-projection matrix and tests boxes against them; a box just
 * outside a corner may still pass.
 */
#include "engine/render/Frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& m) {
    // After the transpose t[i] is row i. Clip space keeps x, y and z within -w..w, which gives
    // left, right, bottom, top, near and far, with normals pointing inwards.
    Matrix4 t = glm::transpose(m);
    m_Planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vector4& plane : m_Planes) plane /= glm::length(Vector3(plane));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vector3 center = bounds.center;
    const Vector3 extents = bounds.extents;
    for (const Vector4& plane : m_Planes) {
        Vector3 normal(plane);
        // Half the box's size along the normal: extents (1, 2, 3) against normal (0, 1, 0) reach
        // 2.
        float reach = glm::dot(extents, glm::abs(normal));
        if (glm::dot(normal, center) + plane.w < -reach) return false;
    }
    return true;
}

}  // namespace Engine
