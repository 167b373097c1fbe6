#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class Graphic;

/// One graphic of a canvas in drawing order, with what its ancestors impose on it: the clip of its masks in
/// screen pixels (xMin, yMin, xMax, yMax), the product of its groups' alphas and whether they block pointers.
struct CanvasItem {
    Graphic* graphic;
    Vector4 clip;
    float alpha;
    bool blocksRaycasts;
};

/// Walks a canvas's active tree in sibling order, leaving out disabled nested canvases and the ones that sort on
/// their own; those start from what the groups and masks above them impose. Any `Graphic` met is drawn, which is how
/// other systems (particles) put their triangles in a canvas.
class CanvasItems {
public:
    static constexpr float kNoClip = 1e30f;
    static void Collect(Canvas& canvas, std::vector<CanvasItem>& items);
};

}  // namespace Engine
