/*
 * Collects faces into one growing vertex list and one index list, then hands copies of both to a
 * new mesh. Each shape works out its corners and passes them to Face, which adds fresh vertices
 * with a shared normal and cuts the polygon into triangles. Shape calls return the builder, so
 * they can be chained, and their faces pile up in call order.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace Engine {

// Corners are listed so that (b - a) x (c - a) points outward. In the engine's left-handed space that order
// looks clockwise on screen, so the indices run the other way round, to GL's counter-clockwise front.
void MeshBuilder::Face(const Vector3* corners, int count, const Color& color) {
    // The first three corners alone set the normal, so a quad has to be flat. Corners on one line
    // give a zero cross product, and the normal falls back to straight up instead of dividing by
    // zero.
    Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    float length = glm::length(normal);
    normal = length > 0 ? normal / length : Vector3(0, 1, 0);
    uint32_t base = static_cast<uint32_t>(m_Vertices.size());
    for (int i = 0; i < count; ++i) {
        Vertex v;
        v.position = corners[i];
        v.normal = normal;
        v.color = color;
        // Corners 0 to 3 get (0,0), (1,0), (1,1) and (0,1); a triangle uses the first three.
        v.uv = {i == 1 || i == 2 ? 1.f : 0.f, i >= 2 ? 1.f : 0.f};
        m_Vertices.push_back(v);
    }
    // Fans out from the first corner. Four corners starting at vertex 8 give the triangles 8, 10,
    // 9 and 8, 11, 10.
    for (int i = 1; i + 1 < count; ++i)
        for (uint32_t index : {base, base + i + 1, base + i}) m_Indices.push_back(index);
}

MeshBuilder& MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    Vector3 corners[] = {a, b, c};
    Face(corners, 3, color);
    return *this;
}

MeshBuilder& MeshBuilder::Box(const Vector3& center, const Vector3& size, const Color& color,
                              const Quaternion& rotation) {
    Vector3 h = size * 0.5f;
    // Scales a corner of the unit cube by the half size and turns it before moving it, so the box
    // rotates about its own centre. For size (2, 4, 6), corner (1, 1, -1) becomes (1, 2, -3)
    // before the turn.
    auto at = [&](float x, float y, float z) { return center + rotation * Vector3(x * h.x, y * h.y, z * h.z); };
    const float faces[6][4][3] = {
        {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},  // front (-z)
        {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}},      // back (+z)
        {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},  // left (-x)
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},      // right (+x)
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},      // top (+y)
        {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},  // bottom (-y)
    };
    for (const auto& face : faces) {
        Vector3 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = at(face[i][0], face[i][1], face[i][2]);
        Face(corners, 4, color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Prism(const Vector3& base, float radius, float topRadius, float height, int sides,
                                const Color& color) {
    // Fewer than three sides would enclose no volume.
    sides = std::max(sides, 3);
    auto ring = [&](int i, float r, float y) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        return base + Vector3(std::cos(angle) * r, y, std::sin(angle) * r);
    };
    Vector3 top = base + Vector3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        Vector3 a = ring(i, radius, 0), b = ring(i + 1, radius, 0);
        if (topRadius > 0) {
            Vector3 side[] = {a, ring(i, topRadius, height), ring(i + 1, topRadius, height), b};
            Face(side, 4, color);
            // The rim corners run opposite to those of the bottom slice, which makes this one face
            // up and the other down.
            Vector3 cap[] = {top, ring(i + 1, topRadius, height), ring(i, topRadius, height)};
            Face(cap, 3, color);
        } else {
            Vector3 side[] = {a, top, b};
            Face(side, 3, color);
        }
        Vector3 bottom[] = {base, a, b};
        Face(bottom, 3, color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Ground(const Vector3& center, const Vector2& size, const Color& color, float tiling) {
    Vector3 h(size.x * 0.5f, 0, size.y * 0.5f);
    Vector3 corners[] = {center + Vector3(-h.x, 0, -h.z), center + Vector3(-h.x, 0, h.z), center + Vector3(h.x, 0, h.z),
                         center + Vector3(h.x, 0, -h.z)};
    // Marks where this quad's vertices begin, so the tiling leaves the UVs of earlier faces alone.
    // With a tiling of 4 they run from 0 to 4, u along z and v along x.
    size_t first = m_Vertices.size();
    Face(corners, 4, color);
    for (size_t i = first; i < m_Vertices.size(); ++i) m_Vertices[i].uv *= tiling;
    return *this;
}

Ref<Mesh> MeshBuilder::Build(std::string name) const {
    Ref<Mesh> mesh = New<Mesh>();
    mesh->name = std::move(name);
    // The arrays are copied, not moved, so the builder can take more shapes and build again.
    mesh->vertices = m_Vertices;
    mesh->indices = m_Indices;
    return mesh->Apply() ? mesh : Ref<Mesh>();
}

}  // namespace Engine
