/*
 * Turns a box given in the object's space into a world-aligned volume for the bake.
 */
#include "engine/world/navigation/NavMeshModifierVolume.h"

#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(NavMeshModifierVolume);

NavAreaVolume NavMeshModifierVolume::ToVolume() const {
    const Vector3 scale = glm::abs(transform().lossyScale());
    const Vector3 center = transform().TransformPoint(m_Center);
    // Without `abs`, a negative size would swap min and max.
    const Vector3 half = glm::abs(m_Size) * scale * 0.5f;
    return {center - half, center + half, m_Area};
}

}  // namespace Engine
