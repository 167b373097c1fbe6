#pragma once
#include "engine/core/Type.h"
#include "engine/render/GlowPass.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A shader as it will be drawn: its name, and what the mesh and the place's light ask of it.
struct ShaderVariant {
    static void Describe(Type<ShaderVariant>& type) {
        type.Name("Engine::ShaderVariant")
            .Field("shader", &ShaderVariant::shader)
            .Field("skinned", &ShaderVariant::skinned)
            .Field("textured", &ShaderVariant::textured)
            .Field("shadows", &ShaderVariant::shadows)
            .Field("probes", &ShaderVariant::probes)
            .Field("lightMapped", &ShaderVariant::lightMapped)
            .Field("reflective", &ShaderVariant::reflective);
    }
    std::string shader = "Lit";
    bool skinned = false, textured = false, shadows = false, probes = false, lightMapped = false, reflective = false;

    /// As `ShaderLibrary::Flags`.
    uint32_t flags() const;
};

/// What the engine's own quality presets set, one per level from the weakest up.
struct QualityPreset {
    /// Samples per pixel of the 3D picture; 1 draws without anti-aliasing.
    int antiAliasing = 1;
    bool shadows = true;
    /// 0 draws textures at full size; each step halves them.
    int textureMipLimit = 0;
};

/// The graphics quality the game chose for the machine: its preset number, the part of the window's pixels the
/// 3D picture is drawn at (the window keeps its size), and whether glow is drawn. It outlives windows and
/// renderers: the render step hands it to the renderer before each picture, so a change shows at the next one.
struct GraphicsQuality {
    /// A shader drawn below this detail leaves out point lights and rim light.
    static constexpr int kFullDetailLod = 300;

    int level = 0;
    float resolutionScale = 1;
    bool glow = true;
    int antiAliasing = 1;
    bool shadows = true;
    int textureMipLimit = 0;
    /// The highest detail each shader may draw at, by shader name; an unlisted shader draws at full detail.
    std::map<std::string, int, std::less<>> shaderMaximumLod;
    /// Variants to build before they are first drawn, so that a first sight does not stall a frame. The render
    /// step builds them at its next picture and empties the list.
    std::vector<ShaderVariant> warmUp;

    static GraphicsQuality& current();
    /// The engine's presets by level; a level beyond them takes the last.
    static const std::vector<QualityPreset>& presets();
    /// Takes the level and its preset's anti-aliasing, shadows and texture limit.
    void SetLevel(int newLevel);
    bool IsFullDetail(std::string_view shader) const;
};

/// What the running scene's camera asks of the next pictures on top of the quality: its glow look, a lens warp,
/// and a further scale of the 3D picture for a steady frame rate. The render step reads it before each picture;
/// a scene that leaves puts it back with `Reset`.
struct FramePostEffects {
    /// Off leaves the glow out whatever the quality says.
    bool glow = true;
    /// Replaces the renderer's glow look while set.
    bool customGlow = false;
    GlowLook glowLook;
    float lensWarp = 0;
    float dynamicScale = 1;

    static FramePostEffects& current();
    static void Reset() { current() = {}; }
};

}  // namespace Engine
