/*
 * Keeps a graphic's triangles in two stages: a mesh in the rectangle's local space and the
 * vertices carried to the screen. Setters that change the look only mark the mesh dirty; Refresh
 * compares the matrix, size, clip, alpha and mask with those of the last build and redoes what
 * they affect. Build makes the vertices from the mesh, using the matrix and mask that Refresh
 * stores just before, and SplitParts then divides them into runs by texture.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStats.h"

namespace Engine {

KELVO_REGISTER(Graphic);

void Graphic::SetColor(const Color& color) {
    if (color == m_Color) return;
    m_Color = color;
    m_MeshDirty = true;
}

void Graphic::SetTint(const Color& tint) {
    if (tint == m_Tint) return;
    m_Tint = tint;
    m_MeshDirty = true;
}

void Graphic::SetMaterial(Ref<UiMaterial> material) {
    m_Material = std::move(material);
    m_MeshDirty = true;
}

RectTransform& Graphic::rectTransform() const {
    if (!m_Rect) m_Rect = RectTransform::Of(gameObject());
    return *m_Rect;
}

void Graphic::OnEnable() {
    m_MeshDirty = true;
    SetLayoutDirty();
}

void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkForRebuild(rectTransform()); }

void Graphic::PopulateMesh(UiMesh& mesh) {
    const Rect r = rectTransform().rect();
    mesh.AddQuad(r.position(), r.position() + r.size(), {0, 0}, {1, 1}, m_Color);
}

bool Graphic::Refresh(const Vector4& clip, float groupAlpha, const CanvasMask& mask) {
    const Matrix4& matrix = rectTransform().transform().localToWorldMatrix();
    const Vector2 size = rectTransform().size();
    if (!m_MeshDirty && matrix == m_BuiltMatrix && size == m_BuiltSize && clip == m_BuiltClip &&
        groupAlpha == m_BuiltAlpha && mask == m_BuiltMask)
        return false;
    // The length of the matrix's first column is the horizontal scale, so moving or turning the
    // graphic does not count as rescaling, while going from scale 1 to 2 does.
    const bool rescaled =
        populatesForScale() && glm::length(Vector3(matrix[0])) != glm::length(Vector3(m_BuiltMatrix[0]));
    // When only the place, clip, alpha or mask changed, the local mesh is kept and just the screen
    // vertices are made again.
    if (size != m_BuiltSize || m_MeshDirty || rescaled) {
        m_Mesh.Clear();
        PopulateMesh(m_Mesh);
    }
    m_BuiltMatrix = matrix;
    m_BuiltSize = size;
    m_BuiltClip = clip;
    m_BuiltAlpha = groupAlpha;
    m_BuiltMask = mask;
    m_MeshDirty = false;
    Build(clip, groupAlpha);
    ++UiStats::current().meshesRebuilt;
    return true;
}

void Graphic::Build(const Vector4& clip, float groupAlpha) {
    m_Vertices.clear();
    m_Vertices.reserve(m_Mesh.corners().size());
    const Rect area = rectTransform().rect();
    // The lower limit keeps the division below finite for a rectangle without width or height.
    const Vector2 span = glm::max(area.size(), Vector2(1e-6f));
    for (const UiMesh::Corner& corner : m_Mesh.corners()) {
        const Vector3 world(m_BuiltMatrix * Vector4(corner.position, 0, 1));
        // The third component of 1 lets the dot products with toU and toV add a constant offset to
        // the x and y terms.
        const Vector3 pixel(world.x, world.y, 1);
        const Color tinted = corner.color * m_Tint;
        m_Vertices.push_back({world,
                              corner.uv,
                              UiMesh::Pack(tinted.WithAlpha(tinted.a * groupAlpha)),
                              clip,
                              (corner.position - area.position()) / span,
                              {glm::dot(m_BuiltMask.toU, pixel), glm::dot(m_BuiltMask.toV, pixel)},
                              m_BuiltMask.uvBounds});
    }
    SplitParts();
}

void Graphic::SplitParts() {
    m_Parts.clear();
    const int total = static_cast<int>(m_Vertices.size());
    const std::vector<UiMesh::Part>& parts = m_Mesh.parts();
    // Corners before the first listed part get a run of their own. With 18 corners and parts
    // starting at 6 and 12, the runs are 0 to 5, 6 to 11 and 12 to 17.
    if (parts.empty() || parts.front().firstCorner > 0) m_Parts.push_back({});
    for (const UiMesh::Part& part : parts) m_Parts.push_back({part.texture, part.firstCorner, 0, {}});
    Vector2 low(1e30f), high(-1e30f);
    for (size_t i = 0; i < m_Parts.size(); ++i) {
        GraphicPart& part = m_Parts[i];
        part.count = (i + 1 < m_Parts.size() ? m_Parts[i + 1].first : total) - part.first;
        Vector2 partLow(1e30f), partHigh(-1e30f);
        for (int v = part.first; v < part.first + part.count; ++v) {
            partLow = glm::min(partLow, Vector2(m_Vertices[static_cast<size_t>(v)].position));
            partHigh = glm::max(partHigh, Vector2(m_Vertices[static_cast<size_t>(v)].position));
        }
        part.bounds = Vector4(partLow, partHigh);
        low = glm::min(low, partLow);
        high = glm::max(high, partHigh);
    }
    // Empty runs are removed only after the loop, which takes each count from the start of the
    // next part.
    std::erase_if(m_Parts, [](const GraphicPart& part) { return part.count == 0; });
    m_Bounds = m_Vertices.empty() ? Vector4(0) : Vector4(low, high);
}

}  // namespace Engine
