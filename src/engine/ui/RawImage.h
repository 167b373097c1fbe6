#pragma once
#include "engine/core/Geometry.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A whole texture, or the part of it its uv rectangle (v upwards) chooses, stretched over the rectangle: a
/// rendered hero portrait, a downloaded picture. Textures given by pixels keep their top row first and show
/// upright; a render target, whose first row is its bottom, shows upright with a uv rectangle of negative
/// height. Its material can be swapped for a greyscale or scrolling one like any graphic's.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type) {
        type.Name("Engine::RawImage").Base<Graphic>().Field("uvRect", &RawImage::m_UvRect);
    }

    void SetTexture(Ref<Texture> texture);
    Ref<Texture> texture() const override { return m_Texture; }
    const Rect& uvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& uv);

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

/// Triangles made by code, in the rectangle's local units, drawn from one texture (plain white when none). For
/// shapes the kit has no sprite for; a system that changes them every frame calls `SetVerticesDirty` each time.
class MeshGraphic : public Graphic {
public:
    static void Describe(Type<MeshGraphic>& type) { type.Name("Engine::MeshGraphic").Base<Graphic>(); }

    /// The triangles to draw; change them, then `SetVerticesDirty`.
    UiMesh& mesh() { return m_Source; }
    void SetTexture(Ref<Texture> texture);
    Ref<Texture> texture() const override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    UiMesh m_Source;
    Ref<Texture> m_Texture;
};

}  // namespace Engine
