#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <array>

namespace Engine {

class ShaderLibrary;

/// How wide and what colour the glow is. Its picture is the target's size divided by `samples`; each of the
/// `iterations` rounds blurs it further out, by `spread`; `tint` colours it as it is added back.
struct GlowLook {
    int samples = 4;
    int iterations = 2;
    float spread = 1;
    Color tint{1, 1, 1, 1};
    /// How far each of the first `offsetCount` rounds reaches, in texels of the small picture; a round past them
    /// reaches `spread` times its number.
    std::array<float, 10> offsets{};
    int offsetCount = 0;
    /// Scales the brightness the scene's light gives the glow.
    float intensity = 1;
};

/// Glow around emissive surfaces: what they left in the target's alpha is taken at a fraction of the size and
/// blurred both ways; the copy of the finished picture to the window adds it, so that the glow costs no
/// full-size pass of its own and the picture is not flushed half-drawn. Cheap enough for a software
/// rasteriser at the default look.
class GlowPass {
public:
    /// Makes the blurred glow of `source`'s colour texture; false when it could not.
    bool Make(ShaderLibrary& shaders, const RenderTexture& source, const GlowLook& look);
    /// The blurred glow of the last `Make`.
    unsigned Texture() const { return m_A->ColorTexture(); }
    /// The draws of the last `Make`.
    int DrawCalls() const { return m_DrawCalls; }
    /// The look actually used: samples of at least 1 and at most 10 rounds.
    static GlowLook Limited(const GlowLook& look);

private:
    bool Prepare(Vector2Int size, const GlowLook& look);
    void Extract(ShaderLibrary& shaders, const RenderTexture& source, const GlowLook& look);
    static void DrawFullScreen();

    Ref<RenderTexture> m_A = New<RenderTexture>();
    Ref<RenderTexture> m_B = New<RenderTexture>();
    int m_DrawCalls = 0;
};

}  // namespace Engine
