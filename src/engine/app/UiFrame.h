#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class CanvasRenderer;
class FrameSignature;
class Window;

/// Puts the canvases into the frame: this frame's touches go to the event system right after the input system
/// reads them; every frame ends laid out, drawn or not, so hit tests and finders see where things are; and the
/// canvases draw over the scene, into the window, in the frames whose picture changed.
class UiFrame {
public:
    explicit UiFrame(Window& window);
    ~UiFrame();
    UiFrame(const UiFrame&) = delete;
    UiFrame& operator=(const UiFrame&) = delete;

private:
    void SendPointers();
    void LayOut();
    void Sign(FrameSignature& signature);
    void Draw();

    Window& m_Window;
    Ref<CanvasRenderer> m_Renderer;
    int m_InputStep = -1, m_LayoutStep = -1, m_RenderStep = -1, m_Signer = -1;
    /// Whether signing this frame prepared the canvases already.
    bool m_Prepared = false;
};

}  // namespace Engine
