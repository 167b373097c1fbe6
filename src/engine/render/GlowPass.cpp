/*
 * Draws a small picture from the source and blurs it, passing it between two render textures.
 * `Make` sizes both through `Prepare`; `Extract` then draws the first pass into m_A, and each
 * round blurs across into m_B and back down into m_A. The result therefore ends in m_A, which
 * `Texture` hands out, however many rounds run.
 */
#include "engine/render/GlowPass.h"

#include "engine/render/Gl.h"
#include "engine/render/ShaderLibrary.h"

#include <algorithm>

namespace Engine {

GlowLook GlowPass::Limited(const GlowLook& look) {
    GlowLook limited = look;
    limited.samples = std::max(look.samples, 1);
    limited.iterations = std::clamp(look.iterations, 0, 10);
    return limited;
}

bool GlowPass::Make(ShaderLibrary& shaders, const RenderTexture& source, const GlowLook& look) {
    if (!Prepare(source.Size(), look)) return false;
    Extract(shaders, source, look);
    return true;
}

bool GlowPass::Prepare(Vector2Int size, const GlowLook& look) {
    // Reset before a resize can fail, so that a failed `Make` reports no draws.
    m_DrawCalls = 0;
    // 1280x720 at 4 samples gives 320x180; the lower bound keeps a tiny source from shrinking to
    // zero.
    Vector2Int small = glm::max(size / Limited(look).samples, Vector2Int(1));
    return m_A->Resize(small, false) && m_B->Resize(small, false);
}

void GlowPass::DrawFullScreen() {
    // The full-screen triangle makes its corners from the vertex id and reads no buffers.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlowPass::Extract(ShaderLibrary& shaders, const RenderTexture& source, const GlowLook& look) {
    // These states and the viewport are not put back, so whatever draws next must set its own.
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
        ++m_DrawCalls;
    };
    Vector2 texel = 1.0f / Vector2(source.Size());
    run("BRIGHT", source, *m_A, texel);
    Vector2 smallTexel = 1.0f / Vector2(small);
    // Each round reaches further than the one before: two at the default spread widen the halo to about a
    // tenth of the picture's height.
    const int rounds = Limited(look).iterations;
    for (int round = 1; round <= rounds; ++round) {
        // With offsetCount 1 and spread 1.5, round 1 reaches offsets[0] and round 2 reaches 3
        // texels. The cap of 10 is the size of the array.
        const float reach = round <= std::min(look.offsetCount, 10) ? look.offsets[static_cast<size_t>(round - 1)]
                                                                    : look.spread * static_cast<float>(round);
        run("BLUR", *m_A, *m_B, {smallTexel.x * reach, 0});
        run("BLUR", *m_B, *m_A, {0, smallTexel.y * reach});
    }
}

}  // namespace Engine
