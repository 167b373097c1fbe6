#include "engine/ui/RawImage.h"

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
    // The first row of the texture is at v = 0, the picture's top.
    const Vector2 uvLow(m_UvRect.xMin(), 1 - m_UvRect.yMin()), uvHigh(m_UvRect.xMax(), 1 - m_UvRect.yMax());
    mesh.AddQuad(r.position(), r.position() + r.size(), uvLow, uvHigh, color());
}

void MeshGraphic::SetTexture(Ref<Texture> texture) {
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

Ref<Texture> MeshGraphic::texture() const { return m_Texture ? m_Texture : UiTextures::White(); }

void MeshGraphic::PopulateMesh(UiMesh& mesh) {
    const Color tint = color();
    for (UiMesh::Corner corner : m_Source.corners()) {
        corner.color = corner.color * tint;
        mesh.corners().push_back(corner);
    }
}

}  // namespace Engine
