#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace Engine {

class ShaderLibrary;

/// How wide and what colour the glow is. Its picture is the target's size divided by `samples`; each of the
/// `iterations` rounds blurs it further out, by `spread`; `tint` colours it as it is added back.
struct GlowLook {
    int samples = 4;
    int iterations = 2;
    float spread = 1;
    Color tint{1, 1, 1, 1};
};

/// Glow around emissive surfaces: what they left in the target's alpha is taken at a fraction of the size,
/// blurred both ways and added back. Cheap enough for a software rasteriser at the default look.
class GlowPass {
public:
    /// Adds the glow of `source`'s colour texture into the framebuffer bound by the caller's `Rebind`.
    template <class Rebind>
    void Apply(ShaderLibrary& shaders, const RenderTexture& source, const GlowLook& look, float intensity,
               Rebind rebind) {
        if (!Prepare(source.Size(), look)) return;
        Extract(shaders, source, look);
        rebind();
        AddBack(shaders, look, intensity);
    }
    /// The draws of the last `Apply`.
    int DrawCalls() const { return m_DrawCalls; }
    /// The look actually used: samples of at least 1 and at most 10 rounds.
    static GlowLook Limited(const GlowLook& look);

private:
    bool Prepare(Vector2Int size, const GlowLook& look);
    void Extract(ShaderLibrary& shaders, const RenderTexture& source, const GlowLook& look);
    void AddBack(ShaderLibrary& shaders, const GlowLook& look, float intensity);
    static void DrawFullScreen();

    Ref<RenderTexture> m_A = New<RenderTexture>();
    Ref<RenderTexture> m_B = New<RenderTexture>();
    int m_DrawCalls = 0;
};

}  // namespace Engine
