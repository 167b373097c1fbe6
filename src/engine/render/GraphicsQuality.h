#pragma once
#include "engine/render/GlowPass.h"

namespace Engine {

/// The graphics quality the game chose for the machine: its preset number, the part of the window's pixels the
/// 3D picture is drawn at (the window keeps its size), and whether glow is drawn. It outlives windows and
/// renderers: the render step hands it to the renderer before each picture, so a change shows at the next one.
struct GraphicsQuality {
    int level = 0;
    float resolutionScale = 1;
    bool glow = true;

    static GraphicsQuality& current();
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
