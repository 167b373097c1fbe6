#include "engine/app/UiFrame.h"

#include <utility>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/RedrawGate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

UiFrame::UiFrame(Window& window) : m_Window(window), m_Renderer(New<CanvasRenderer>()) {
    Canvas::SetScreenSize(window.DrawableSize());
    // After the input system (order 0) has read the frame's events.
    m_InputStep = Frame::Add(FramePhase::Input, [this] { SendPointers(); }, 10);
    // After the layout rebuilder's own late step, for what this frame's updates changed.
    m_LayoutStep = Frame::Add(FramePhase::LateUpdate, [this] { LayOut(); }, 2000);
    // Over whatever the scene's cameras drew.
    m_RenderStep = Frame::Add(FramePhase::Render, [this] { Draw(); }, 1000);
    m_Signer = RedrawGate::Shared().AddSigner([this](FrameSignature& signature) { Sign(signature); });
}

UiFrame::~UiFrame() {
    Frame::Remove(m_InputStep);
    Frame::Remove(m_LayoutStep);
    Frame::Remove(m_RenderStep);
    RedrawGate::Shared().RemoveSigner(m_Signer);
}

void UiFrame::SendPointers() {
    Canvas::SetScreenSize(m_Window.DrawableSize());
    EventSystem* events = EventSystem::current();
    if (!events) return;
    std::vector<PointerSample> pointers;
    for (const Touch& touch : InputSystem::touches()) {
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        pointers.push_back({touch.fingerId, touch.position, !lifted});
    }
    // A mouse with no button held still hovers.
    if (pointers.empty()) pointers.push_back({0, InputSystem::mousePosition(), false});
    events->Process(pointers, InputSystem::scrollDelta());
}

void UiFrame::LayOut() {
    Canvas::SetScreenSize(m_Window.DrawableSize());
    // Sorting brings the root canvases' sizes up to the screen's.
    Canvas::SortedCanvases();
    LayoutRebuilder::RebuildDirty();
}

void UiFrame::Sign(FrameSignature& signature) {
    m_Renderer->Prepare(m_Window.DrawableSize());
    m_Renderer->Sign(signature, m_Window.DrawableSize());
    m_Prepared = true;
}

void UiFrame::Draw() {
    const bool prepared = std::exchange(m_Prepared, false);
    if (!RedrawGate::Shared().drawing()) return;
    if (!prepared) m_Renderer->Prepare(m_Window.DrawableSize());
    m_Renderer->Draw(m_Window.DrawableSize(), m_Window.Framebuffer());
}

}  // namespace Engine
