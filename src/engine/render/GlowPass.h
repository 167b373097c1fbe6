#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace Engine {

class ShaderLibrary;

/// Glow around emissive surfaces: what they left in the target's alpha is taken at a quarter of the size,
/// blurred both ways and added back. Cheap enough for a software rasteriser.
class GlowPass {
public:
    /// Adds the glow of `source`'s colour texture into the framebuffer bound by the caller's `Rebind`.
    template <class Rebind>
    void Apply(ShaderLibrary& shaders, const RenderTexture& source, float intensity, Rebind rebind) {
        if (!Prepare(source.Size())) return;
        Extract(shaders, source);
        rebind();
        AddBack(shaders, intensity);
    }
    int DrawCalls() const { return 6; }

private:
    bool Prepare(Vector2Int size);
    void Extract(ShaderLibrary& shaders, const RenderTexture& source);
    void AddBack(ShaderLibrary& shaders, float intensity);
    static void DrawFullScreen();

    Ref<RenderTexture> m_A = New<RenderTexture>();
    Ref<RenderTexture> m_B = New<RenderTexture>();
};

}  // namespace Engine
