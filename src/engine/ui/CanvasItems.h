#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Canvas;
class Graphic;
class Texture;

/// The picture whose alpha cuts a graphic (a sprite mask): its texture, the map from screen pixels to that
/// texture's coordinates (u = dot(toU, (x, y, 1)), v likewise) and the sprite's part of the texture, outside
/// which nothing shows. No texture: nothing cuts.
struct CanvasMask {
    Ref<Texture> texture;
    Vector3 toU{0};
    Vector3 toV{0};
    Vector4 uvBounds{0};

    explicit operator bool() const { return static_cast<bool>(texture); }
    bool operator==(const CanvasMask& other) const {
        return texture == other.texture && toU == other.toU && toV == other.toV && uvBounds == other.uvBounds;
    }
};

/// One graphic of a canvas in drawing order, with what its ancestors impose on it: the clip of its masks in
/// screen pixels (xMin, yMin, xMax, yMax), the product of its groups' alphas, whether they block pointers, and
/// the nearest sprite mask above it.
struct CanvasItem {
    Graphic* graphic;
    Vector4 clip;
    float alpha;
    bool blocksRaycasts;
    CanvasMask mask;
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
