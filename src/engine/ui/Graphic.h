#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class RectTransform;
class Texture;

/// A run of a graphic's screen triangles drawn from one texture; an empty one means the graphic's `texture()`.
struct GraphicPart {
    Ref<Texture> texture;
    int first = 0, count = 0;
    Vector4 bounds{0};
};

/// Something a canvas draws: it fills its rectangle with triangles (`PopulateMesh`) from its texture, tinted by
/// its colour, and that by a tint that widgets set for their state (pressed, disabled, ...). The canvas keeps the
/// triangles carried to the screen and asks for them again only when the graphic, its place on the screen, its clip or
/// its group's alpha changed. A raycast target can be hit by a pointer.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type) {
        type.Name("Engine::Graphic")
            .Base<Component>()
            .Field("color", &Graphic::m_Color)
            .Field("raycastTarget", &Graphic::m_RaycastTarget);
    }

    const Color& color() const { return m_Color; }
    void SetColor(const Color& color);
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    /// Multiplies the colour when drawn, so that a tinted graphic keeps its own colour; white leaves it as it is.
    const Color& tint() const { return m_Tint; }
    void SetTint(const Color& tint);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }
    const Ref<UiMaterial>& material() const { return m_Material ? m_Material : UiMaterial::Default(); }
    void SetMaterial(Ref<UiMaterial> material);

    RectTransform& rectTransform() const;
    /// The picture it draws from; none draws in plain colour.
    virtual Ref<Texture> texture() const { return {}; }
    /// Asks for the triangles again at the next drawing.
    void SetVerticesDirty() { m_MeshDirty = true; }
    /// Whether its triangles depend on the pixels per unit it is shown at (text drawn at the shown size).
    virtual bool populatesForScale() const { return false; }
    /// Whether a screen point hits it, beyond the rectangle test; images may refine it.
    virtual bool IsRaycastLocationValid(Vector2 /*screen*/) const { return true; }

    /// Brings the screen triangles up to date; true when they had to be made again.
    bool Refresh(const Vector4& clip, float groupAlpha, const CanvasMask& mask = {});
    const std::vector<UiVertex>& vertices() const { return m_Vertices; }
    /// The runs of `vertices()` by texture, in drawing order; one for most graphics.
    const std::vector<GraphicPart>& parts() const { return m_Parts; }
    /// The screen bounds of the last triangles made.
    const Vector4& screenBounds() const { return m_Bounds; }
    /// The texture of the sprite mask that cuts the last triangles made; none when nothing cuts them.
    const Ref<Texture>& maskTexture() const { return m_BuiltMask.texture; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The triangles in the rectangle's local space; the default fills the rectangle in its colour.
    virtual void PopulateMesh(UiMesh& mesh);
    /// The rectangle's size changed the graphic's own idea of its size (text wraps again, say).
    void SetLayoutDirty();

private:
    void Build(const Vector4& clip, float groupAlpha);
    void SplitParts();

    Color m_Color{1, 1, 1, 1};
    Color m_Tint{1, 1, 1, 1};
    bool m_RaycastTarget = true;
    Ref<UiMaterial> m_Material;
    mutable Ref<RectTransform> m_Rect;

    bool m_MeshDirty = true;
    Matrix4 m_BuiltMatrix{0};
    Vector2 m_BuiltSize{-1, -1};
    Vector4 m_BuiltClip{0};
    float m_BuiltAlpha = -1;
    CanvasMask m_BuiltMask;
    UiMesh m_Mesh;
    std::vector<UiVertex> m_Vertices;
    std::vector<GraphicPart> m_Parts;
    Vector4 m_Bounds{0};
};

}  // namespace Engine
