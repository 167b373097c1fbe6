#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

/// A ribbon through points that always faces the camera: bullet tracers, lightning, aim lines. Width and colour
/// vary along it from start (0) to end (1).
class LineStrip : public Object {
public:
    LineStrip();

    std::vector<Vector3> points;
    /// Keys of (place along the line, width in world units), in order.
    std::vector<Vector2> widthCurve{{0, 0.05f}, {1, 0.05f}};
    /// Keys of (place along the line, colour), in order.
    std::vector<std::pair<float, Color>> gradient{{0.f, Color{}}, {1.f, Color{}}};
    /// Additive by default; any material works, its texture is stretched along the line.
    Ref<Material> material;
    uint8_t layer = 0;
    bool enabled = true;

    float WidthAt(float place) const;
    Color ColorAt(float place) const;
    /// Fills a mesh with the ribbon as seen from `eye`; false when there are fewer than two points.
    bool BuildMesh(Mesh& mesh, const Vector3& eye) const;
};

/// A line that follows a moving point and fades behind it over `lifetime` seconds.
class Trail : public LineStrip {
public:
    float lifetime = 0.3f;
    /// A new point is kept only this far from the last one.
    float minDistance = 0.1f;

    /// Records where the head is now and lets old points go.
    void Follow(const Vector3& head, float time);
    void Clear();

private:
    std::vector<float> m_Times;
};

}  // namespace Engine
