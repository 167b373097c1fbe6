/*
 * Two graphics turn their stored state into mesh corners in PopulateMesh, one as a textured quad
 * and one as a tinted copy of triangles, while their setters only store a value and mark the
 * vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextures.h"

namespace Engine {

KELVO_REGISTER(RawImage);
KELVO_REGISTER(MeshGraphic);

void RawImage::SetTexture(Ref<Texture> texture) {
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
    m_UvRect = uv;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    const Rect r = rectTransform().rect();
    // The first row of the texture is at v = 0: the picture's top, or its bottom for a render target's view.
    const bool bottomUp = m_Texture && m_Texture->bottomRowFirst();
    // With the default uv rectangle, a texture with its top row first gets v = 1 at the quad's
    // bottom and v = 0 at its top.
    const auto v = [bottomUp](float y) { return bottomUp ? y : 1 - y; };
    const Vector2 uvLow(m_UvRect.xMin(), v(m_UvRect.yMin())), uvHigh(m_UvRect.xMax(), v(m_UvRect.yMax()));
    mesh.AddQuad(r.position(), r.position() + r.size(), uvLow, uvHigh, color());
}

void MeshGraphic::SetTexture(Ref<Texture> texture) {
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

Ref<Texture> MeshGraphic::texture() const { return m_Texture ? m_Texture : UiTextures::White(); }

void MeshGraphic::PopulateMesh(UiMesh& mesh) {
    const Color tint = color();
    // Each corner is copied before tinting, so m_Source keeps its own colours and repeated
    // rebuilds don't multiply the tint in again.
    for (UiMesh::Corner corner : m_Source.corners()) {
        corner.color = corner.color * tint;
        mesh.corners().push_back(corner);
    }
}

}  // namespace Engine
