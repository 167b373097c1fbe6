/*
 * Turns edited vertex and index arrays into GL buffers ready for drawing. Apply first validates
 * the arrays, then derives the bounds and the skinned flag from the vertices, and uploads last.
 * The GL names are made at the first upload and refilled by later ones, and a zero vertex array
 * name stands for a mesh with nothing on the GPU.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <cmath>
#include <cstddef>

namespace Engine {

Mesh::~Mesh() { Release(); }

SubMesh Mesh::GetSubMesh(int index) const {
    // With no submeshes listed, any index gives the whole index range; otherwise an index out of
    // range throws.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return subMeshes.at(index);
}

bool Mesh::Apply() {
    if (!Validate()) {
        // Drops an earlier upload too, so a mesh edited into a bad state stops being ready instead
        // of drawing its old shape. The bounds, skinned flag and content hash keep their earlier
        // values.
        Release();
        return false;
    }
    m_Bounds = Bounds::Empty();
    m_Skinned = false;
    for (const Vertex& v : vertices) {
        m_Bounds.Encapsulate(v.position);
        if (v.weights != Vector4(0)) m_Skinned = true;
    }
    Upload();
    return Gl::Check("uploading mesh " + name);
}

bool Mesh::Validate() const {
    auto fail = [this](std::string_view why) {
        Log::Error("#Render# mesh '{}' {}", name, why);
        return false;
    };
    if (vertices.empty() || indices.empty()) return fail("has no triangles");
    if (indices.size() % 3 != 0) return fail("has an index count that is no multiple of three");
    for (uint32_t index : indices)
        if (index >= vertices.size()) return fail("has an index past its vertices");
    for (const Vertex& v : vertices)
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !std::isfinite(v.position.z))
            return fail("has a position that is not a number");
    // The count is compared with what remains after first, since adding the two could wrap around
    // in 32 bits. With 6 indices, first 3 and count 6 fail because 6 is more than the 3 left.
    for (const SubMesh& sub : subMeshes)
        if (sub.first > indices.size() || sub.count > indices.size() - sub.first || sub.count % 3 != 0)
            return fail("has a submesh outside its indices");
    return true;
}

void Mesh::Upload() {
    FrameSignature content;
    content.Mix(vertices.data(), vertices.size() * sizeof(Vertex));
    content.Mix(indices.data(), indices.size() * sizeof(uint32_t));
    content.Mix(subMeshes.data(), subMeshes.size() * sizeof(SubMesh));
    m_ContentHash = content.value();
    // The context is remembered only when the names are made, because Release must hand them back
    // to that same one.
    if (!m_Vao) {
        m_Context = GlContext::Current();
        glGenVertexArrays(1, &m_Vao);
        glGenBuffers(1, &m_VertexBuffer);
        glGenBuffers(1, &m_IndexBuffer);
    }
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is recorded in the bound vertex array, so the array must be bound
    // before this, and Bind alone is enough later.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    const GLsizei stride = sizeof(Vertex);
    for (GLuint i = 0; i < 6; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    // The integer variant hands joint numbers to the shader as whole numbers; the plain call would
    // convert them to floats.
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, stride, at(offsetof(Vertex, joints)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, weights)));
    glBindVertexArray(0);
}

void Mesh::Bind() const { glBindVertexArray(m_Vao); }

void Mesh::Release() {
    if (!m_Vao) return;
    GlContext::Release(m_Context, GlContext::Kind::VertexArray, m_Vao);
    GlContext::Release(m_Context, GlContext::Kind::Buffer, m_VertexBuffer);
    GlContext::Release(m_Context, GlContext::Kind::Buffer, m_IndexBuffer);
    m_Vao = m_VertexBuffer = m_IndexBuffer = 0;
}

}  // namespace Engine
