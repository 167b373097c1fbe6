#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class FrameSignature;
class Renderer;
class RenderWorld;
class Window;

/// A component that shows something in the render world. The render step asks each enabled one to push its
/// pose just before drawing, so a frame without a picture costs nothing here.
class RenderedComponent : public Component {
public:
    static void Describe(Type<RenderedComponent>& type) { type.Name("Engine::RenderedComponent").Base<Component>(); }
    virtual void PushToRenderWorld() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The render step: in the frame's Render phase, which runs only when a picture is asked for, every rendered
/// component pushes its pose and the renderer draws all cameras in depth order into the window (or their own
/// render textures).
class WorldRendering {
public:
    /// What every loaded scene draws into.
    static RenderWorld& world();
    /// Draws into this window from now on; none stops drawing. The window's context must be current.
    static void SetWindow(Ref<Window> window);
    static const Ref<Window>& window();
    /// Empty until a window is set.
    static Renderer* renderer();
    /// The size pictures are drawn at: the window's, or the portrait default without one.
    static Vector2Int outputSize();

    /// What the last picture cost: draw calls and milliseconds; zero before the first.
    static int lastDrawCalls();
    static float lastDrawMilliseconds();

    /// Pushes every pose, then draws one picture.
    static void Draw();
    static void PushAll();

    static void Join(RenderedComponent& component);
    static void Leave(RenderedComponent& component);

private:
    /// The frame's step: draws unless the window's gate found the picture unchanged.
    static void DrawIfChanged();
    /// Hands this frame's poses, uploads and settings over, and signs what the renderer would draw of them.
    static void Sign(FrameSignature& signature);
    static void Prepare();
    static void RenderPrepared();
    static void UploadPending();
    static std::vector<Ref<RenderedComponent>>& Members();
};

}  // namespace Engine
