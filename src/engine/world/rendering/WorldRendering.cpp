/*
 * Keeps the list of enabled rendered components and turns their poses into a picture once a frame.
 * The redraw gate's signer prepares the frame (poses, uploads, settings) and signs the result; the
 * render step then draws what was prepared, prepares it itself if nothing was signed, or skips the
 * picture when the gate says so. Window, renderer and the prepared flag live in one shared state,
 * and both callbacks are registered when a window is first set.
 */
#include "engine/world/rendering/WorldRendering.h"

#include <algorithm>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldSignature.h"
#include "engine/world/rendering/ModelLibrary.h"

namespace Engine {

namespace {

// A step or signer of -1 means not registered yet; SetWindow checks this so that changing windows
// never registers a second callback.
struct RenderingState {
    Ref<Window> window;
    Ref<Renderer> renderer;
    int step = -1;
    int signer = -1;
    /// Whether this frame's poses and settings were handed over already, by signing it.
    bool prepared = false;
};

// Built at the first call, so it does not depend on the order in which static objects of other
// sources are initialised.
RenderingState& State() {
    static RenderingState state;
    return state;
}

/// Hands the chosen quality to the renderer, and builds the variants it asks to warm up.
void ApplyQuality(Renderer& renderer, GraphicsQuality& quality) {
    renderer.settings.antiAliasing = quality.antiAliasing;
    renderer.settings.shadows = quality.shadows;
    renderer.settings.textureMipLimit = quality.textureMipLimit;
    std::vector<std::string>& low = renderer.settings.lowDetailShaders;
    // Rebuilt from nothing each time, so a shader put back to full detail leaves the list.
    low.clear();
    for (const auto& [shader, lod] : quality.shaderMaximumLod)
        if (lod < GraphicsQuality::kFullDetailLod) low.push_back(shader);
    if (quality.warmUp.empty()) return;
    renderer.WarmUp(quality.warmUp);
    // Emptied so that a request is warmed up once and not again at every prepared frame; this is
    // why the quality is taken by mutable reference.
    quality.warmUp.clear();
}

}  // namespace

KELVO_REGISTER(RenderedComponent);

// A subclass that overrides these must call them or join and leave itself, or PushAll will not
// reach it.
void RenderedComponent::OnEnable() { WorldRendering::Join(*this); }
void RenderedComponent::OnDisable() { WorldRendering::Leave(*this); }

std::vector<Ref<RenderedComponent>>& WorldRendering::Members() {
    static std::vector<Ref<RenderedComponent>> members;
    return members;
}

void WorldRendering::SetWindow(Ref<Window> window) {
    RenderingState& state = State();
    state.window = std::move(window);
    ModelLibrary::UseWindow(state.window);
    // The renderer survives a change from one window to another and is dropped only when the
    // window is taken away. The callbacks stay registered even then, so Draw and Sign test for
    // both.
    if (state.window && !state.renderer) state.renderer = New<Renderer>();
    if (!state.window) state.renderer = {};
    if (state.step < 0) state.step = Frame::Add(FramePhase::Render, [] { DrawIfChanged(); });
    if (state.signer < 0)
        state.signer = RedrawGate::Shared().AddSigner([](FrameSignature& signature) { Sign(signature); });
}

RenderWorld& WorldRendering::world() {
    static Ref<RenderWorld> world = New<RenderWorld>();
    return *world;
}

const Ref<Window>& WorldRendering::window() { return State().window; }

Renderer* WorldRendering::renderer() { return State().renderer.get(); }

Vector2Int WorldRendering::outputSize() {
    const Ref<Window>& window = State().window;
    return window ? window->DrawableSize() : Vector2Int(540, 960);
}

int WorldRendering::lastDrawCalls() { return State().renderer ? State().renderer->stats().drawCalls : 0; }

float WorldRendering::lastDrawMilliseconds() { return State().renderer ? State().renderer->stats().milliseconds : 0; }

// A push must not enable or disable a rendered component: Join and Leave would change the vector
// while it is being walked.
void WorldRendering::PushAll() {
    for (const Ref<RenderedComponent>& member : Members())
        if (member) member->PushToRenderWorld();
}

void WorldRendering::Draw() {
    RenderingState& state = State();
    if (!state.window || !state.renderer) return;
    Prepare();
    RenderPrepared();
}

void WorldRendering::DrawIfChanged() {
    // Cleared before the gate is asked, so that a frame prepared but not drawn does not pass for
    // the next frame's preparation.
    const bool prepared = std::exchange(State().prepared, false);
    if (!RedrawGate::Shared().drawing()) return;
    if (prepared)
        RenderPrepared();
    else
        Draw();
}

// Does not test for a window or renderer: Draw has just done so, and Sign did before it set the
// flag, so both must stay set between signing and drawing.
void WorldRendering::RenderPrepared() {
    RenderingState& state = State();
    state.renderer->Render(world(), state.window->DrawableSize(), Time::time(), state.window->Framebuffer());
}

void WorldRendering::Sign(FrameSignature& signature) {
    RenderingState& state = State();
    if (!state.window || !state.renderer) return;
    // Must come before the signing, which reads the world and the settings filled in here. Without
    // a window the flag stays false and the signature is left untouched.
    Prepare();
    state.prepared = true;
    WorldSignature::Sign(signature, world(), state.renderer->settings, state.window->DrawableSize(), Time::time());
}

void WorldRendering::Prepare() {
    RenderingState& state = State();
    // Poses go first, so that the upload pass sees the instances as this frame's pushes left them.
    PushAll();
    UploadPending();
    GraphicsQuality& quality = GraphicsQuality::current();
    const FramePostEffects& post = FramePostEffects::current();
    // The two scales multiply: a quality of 0.8 with a dynamic scale of 0.5 gives 0.4. Glow, in
    // contrast, needs both sides to allow it.
    state.renderer->settings.resolutionScale = quality.resolutionScale * post.dynamicScale;
    state.renderer->settings.glow = quality.glow && post.glow;
    state.renderer->settings.glowLook = post.customGlow ? post.glowLook : GlowLook{};
    state.renderer->settings.lensWarp = post.lensWarp;
    ApplyQuality(*state.renderer, quality);
}

void WorldRendering::UploadPending() {
    // Models read while no context was current (a run that simulated before it drew) upload on first sight.
    for (const Ref<MeshInstance>& instance : world().instances())
        if (instance->mesh && !instance->mesh->IsReady()) instance->mesh->Apply();
}

void WorldRendering::Join(RenderedComponent& component) {
    Ref<RenderedComponent> member(&component);
    // The search keeps a component that joins twice from being pushed twice a frame.
    if (std::find(Members().begin(), Members().end(), member) == Members().end()) Members().push_back(member);
}

void WorldRendering::Leave(RenderedComponent& component) {
    Ref<RenderedComponent> member(&component);
    std::erase(Members(), member);
}

}  // namespace Engine
