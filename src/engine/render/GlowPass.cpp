#include "engine/render/GlowPass.h"

#include "engine/render/Gl.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {

bool GlowPass::Prepare(Vector2Int size) {
    Vector2Int small = glm::max(size / 4, Vector2Int(1));
    return m_A->Resize(small, false) && m_B->Resize(small, false);
}

void GlowPass::DrawFullScreen() {
    // The full-screen triangle makes its corners from the vertex id and reads no buffers.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlowPass::Extract(ShaderLibrary& shaders, const RenderTexture& source) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    Vector2Int small = m_A->Size();
    glViewport(0, 0, small.x, small.y);
    auto run = [&](std::string_view kind, const RenderTexture& from, RenderTexture& to, Vector2 texel) {
        ShaderProgram* program = shaders.Post(kind);
        if (!program) return;
        to.Bind();
        program->Use();
        program->Set("uSource", 0);
        program->Set("uTexel", texel);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, from.ColorTexture());
        DrawFullScreen();
    };
    Vector2 texel = 1.0f / Vector2(source.Size());
    run("BRIGHT", source, *m_A, texel);
    Vector2 smallTexel = 1.0f / Vector2(small);
    // Two rounds widen the halo to about a tenth of the picture's height.
    for (float reach : {1.0f, 2.0f}) {
        run("BLUR", *m_A, *m_B, {smallTexel.x * reach, 0});
        run("BLUR", *m_B, *m_A, {0, smallTexel.y * reach});
    }
}

void GlowPass::AddBack(ShaderLibrary& shaders, float intensity) {
    ShaderProgram* program = shaders.Post("");
    if (!program) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    program->Use();
    program->Set("uSource", 0);
    program->Set("uIntensity", intensity);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_A->ColorTexture());
    DrawFullScreen();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Engine
