#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace Engine {

/// One corner of a canvas triangle: a world position (screen pixels for a screen canvas), texture coordinates,
/// a straight-alpha colour, the clip rectangle (pixels) outside which it is not drawn, and its place in its
/// graphic's rectangle (0..1 from the lower left), which materials use to show a window of the graphic.
struct UiVertex {
    Vector3 position;
    Vector2 uv;
    uint32_t color;
    Vector4 clip;
    Vector2 local;
};

/// Triangles a graphic makes in its own rectangle's space, before they are carried to the screen.
class UiMesh {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    void Clear() { m_Corners.clear(); }
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
        m_Corners.push_back(a);
        m_Corners.push_back(b);
        m_Corners.push_back(c);
    }
    /// A quad from its lower left and upper right corners, position and texture alike.
    void AddQuad(Vector2 low, Vector2 high, Vector2 uvLow, Vector2 uvHigh, const Color& color);
    const std::vector<Corner>& corners() const { return m_Corners; }
    std::vector<Corner>& corners() { return m_Corners; }

    static uint32_t Pack(const Color& color);

private:
    std::vector<Corner> m_Corners;
};

}  // namespace Engine
