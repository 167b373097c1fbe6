#pragma once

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

}  // namespace Engine
