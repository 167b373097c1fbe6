#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshInstance.h"

#include <vector>

namespace Engine {

/// One level of a level-of-detail group: what it draws, and the least part of the view's height the group must
/// fill for this level to be chosen.
struct LodLevel {
    float screenHeight = 0;
    std::vector<Ref<MeshInstance>> instances;
};

/// The same object at several levels of detail, of which the renderer draws one each frame: the first level,
/// in order from the most detailed, whose threshold the group's height on screen reaches. Past the last level
/// nothing is drawn. The main camera decides for every camera, so a weapon view does not choose a level of its own.
class LodGroup : public Object {
public:
    /// The group's centre and its size (its largest extent) in world units.
    Vector3 center{0};
    float size = 1;
    /// Levels from the most detailed; thresholds should fall from one level to the next.
    std::vector<LodLevel> levels;

    /// The level `camera` would draw: -1 when the group is too small on screen for any.
    int LevelFor(const Vector3& cameraPosition, float verticalFieldOfView) const;
    /// The level drawn in the last frame, -1 for none; kept by the renderer.
    int currentLevel = 0;
};

}  // namespace Engine
