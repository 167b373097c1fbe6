#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Texture;

/// One corner of a canvas triangle: a world position (screen pixels for a screen canvas), texture coordinates,
/// a straight-alpha colour, the clip rectangle (pixels) outside which it is not drawn, its place in its
/// graphic's rectangle (0..1 from the lower left), which materials use to show a window of the graphic, and, under
/// a sprite mask, its place in the mask's texture and the sprite's bounds there.
struct UiVertex {
    Vector3 position;
    Vector2 uv;
    uint32_t color;
    Vector4 clip;
    Vector2 local;
    Vector2 maskUv;
    Vector4 maskBounds;
};

/// Triangles a graphic makes in its own rectangle's space, before they are carried to the screen. Most come from
/// the graphic's one texture; a graphic whose pictures lie on several (text over glyph-atlas pages) splits them
/// into parts, each drawn from its own.
class UiMesh {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };
    /// Triangles from `firstCorner` up to the next part's come from `texture`.
    struct Part {
        int firstCorner;
        Ref<Texture> texture;
    };

    void Clear() {
        m_Corners.clear();
        m_Parts.clear();
    }
    /// Starts a part drawn from `texture`; corners added before the first part use the graphic's texture.
    void BeginPart(Ref<Texture> texture) {
        m_Parts.push_back({static_cast<int>(m_Corners.size()), std::move(texture)});
    }
    const std::vector<Part>& parts() const { return m_Parts; }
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
    std::vector<Part> m_Parts;
};

}  // namespace Engine
