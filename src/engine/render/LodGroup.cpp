#include "engine/render/LodGroup.h"

#include <cmath>

namespace Engine {

int LodGroup::LevelFor(const Vector3& cameraPosition, float verticalFieldOfView) const {
    const float distance = glm::length(center - cameraPosition);
    const float viewHeight = 2 * distance * std::tan(glm::radians(verticalFieldOfView) * 0.5f);
    // Up close the group fills the view and more; the first level then wins whatever its threshold.
    const float part = viewHeight > 0 ? size / viewHeight : 1e30f;
    for (size_t level = 0; level < levels.size(); ++level)
        if (part >= levels[level].screenHeight) return static_cast<int>(level);
    return -1;
}

}  // namespace Engine
