#pragma once

namespace Engine {

/// Puts the canvases' work into the frame: after input is read, the current event system takes this frame's
/// touches (the mouse as finger 0, hovering when not held) and the wheel; late in the frame, dirty layouts run.
/// Drawing is the caller's: `CanvasRenderer::Render` after the world.
class UiSystem {
public:
    static void Install();
    static void Uninstall();
    /// Hands the input system's pointers of this frame to the current event system.
    static void ProcessInput();
};

}  // namespace Engine
