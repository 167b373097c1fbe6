/*
 * Sets the mission camera's glow, lens warp, resolution and shadow reach. The components here draw
 * nothing themselves: the first two write their values into the shared FramePostEffects, which
 * outlives them, so each also takes its values back when it is disabled. RenderCameras drives the
 * dynamic resolution once per frame and resets the shared settings when it is destroyed.
 */
#include "game/mission/camera/rendering/KelvoPostEffects.h"

#include <algorithm>

#include "engine/render/GraphicsQuality.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/WorldRendering.h"
#include "game/mission/camera/rendering/DynamicResolution.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

KELVO_REGISTER(KelvoPostEffects);
KELVO_REGISTER(KelvoPostEffecttApplyMaterial);
KELVO_REGISTER(RenderCameras);

namespace {

/// The composite strength of the camera effects' own glow values, at which the scene's light alone sets how bright
/// the glow is.
constexpr float kReferenceIntensity = 0.55f * 0.1f * KelvoPostEffects::GLOW_INTENSITY_INNER_MULT;

}  // namespace

void KelvoPostEffects::Describe(Engine::Type<KelvoPostEffects>& type) {
    type.Name("Kelvo::KelvoPostEffects")
        .Base<Engine::Component>()
        .Field("glowTint", &KelvoPostEffects::glowTint)
        .Field("samples", &KelvoPostEffects::samples)
        .Field("blurIterations", &KelvoPostEffects::blurIterations)
        .Field("blurSpreadInner", &KelvoPostEffects::blurSpreadInner)
        .Field("glowIntensityInner", &KelvoPostEffects::glowIntensityInner);
}

// The reach grows with the round and is divided by the shrink factor. With the defaults of 5
// rounds, 2 samples and spread 0.6, round 1 gives 0.6 * 10 * 1 / 5 / 2 * 0.5398, about 0.32, and
// round 5 about 2.07. The index is clamped to the table's eleven entries.
float KelvoPostEffects::BlurOffset(int iteration, int iterations, int samples, float spread) {
    if (iterations <= 0 || samples <= 0) return 0;
    const auto at = static_cast<size_t>(std::clamp(iteration, 0, 10));
    return spread * BLUR_SPREAD_INNTER_MULT * static_cast<float>(iteration) / static_cast<float>(iterations) /
           static_cast<float>(samples) * gaussFilter[at];
}

// Ignored while the component is off; OnEnable calls it again, so values changed in the meantime
// are not lost. The intensity is left to Update.
void KelvoPostEffects::SettingsChanged() {
    if (!isActiveAndEnabled()) return;
    auto& post = Engine::FramePostEffects::current();
    post.glow = true;
    post.customGlow = true;
    Engine::GlowLook& look = post.glowLook;
    // The filter has eleven entries, read from the second on.
    const int rounds = std::clamp(blurIterations, 0, 10);
    look.samples = std::max(samples, 1);
    look.iterations = rounds;
    look.offsetCount = rounds;
    // Rounds count from 1 but the offsets are stored from 0.
    for (int round = 1; round <= rounds; ++round)
        look.offsets[static_cast<size_t>(round - 1)] = BlurOffset(round, rounds, look.samples, blurSpreadInner);
    look.tint = glowTint;
}

// Written every frame, so a change to the spread or the inner intensity shows in the strength
// without SettingsChanged. The defaults give 0.6 * 0.4 * 25 = 6, and 6 / 1.375 is about 4.36.
void KelvoPostEffects::Update() {
    Engine::FramePostEffects::current().glowLook.intensity = compositeIntensity() / kReferenceIntensity;
}

// Disabling turns the glow off altogether, whereas OnDestroy turns it on again and drops just the
// custom look.
void KelvoPostEffects::OnDisable() {
    auto& post = Engine::FramePostEffects::current();
    post.glow = false;
    post.customGlow = false;
}

void KelvoPostEffects::OnDestroy() {
    // The pictures after the mission glow as the quality says.
    auto& post = Engine::FramePostEffects::current();
    post.glow = true;
    post.customGlow = false;
}

void KelvoPostEffecttApplyMaterial::Describe(Engine::Type<KelvoPostEffecttApplyMaterial>& type) {
    type.Name("Kelvo::KelvoPostEffecttApplyMaterial")
        .Base<Engine::Component>()
        .Field("intensity", &KelvoPostEffecttApplyMaterial::m_Intensity);
}

// The value is kept even while the component is off, and OnEnable applies it then.
void KelvoPostEffecttApplyMaterial::intensity(float value) {
    m_Intensity = value;
    Apply();
}

void KelvoPostEffecttApplyMaterial::Apply() const {
    if (isActiveAndEnabled()) Engine::FramePostEffects::current().lensWarp = m_Intensity;
}

// Clears the shared warp but not the stored intensity, so enabling the component again brings the
// warp back.
void KelvoPostEffecttApplyMaterial::OnDisable() { Engine::FramePostEffects::current().lensWarp = 0; }

void RenderCameras::Describe(Engine::Type<RenderCameras>& type) {
    type.Name("Kelvo::RenderCameras").Base<Engine::Component>().Field("mainCamera", &RenderCameras::m_MainCamera);
}

void RenderCameras::Awake() {
    if (m_MainCamera) m_DynRes = m_MainCamera->GetComponent<CameraDynamicResolution>();
}

void RenderCameras::LateUpdate() {
    if (!m_MainCamera) return;
    // Must run before the frame is drawn, as this is where the wanted scale reaches the shared
    // settings.
    if (m_DynRes) m_DynRes->Check();
    // A distance of 0 or less leaves the world's own shadow distance as it is.
    if (m_PerformanceManager && m_PerformanceManager->shadowDistance > 0)
        Engine::WorldRendering::world().shadowDistance = m_PerformanceManager->shadowDistance;
}

void RenderCameras::OnDestroy() {
    // The menu's pictures are drawn at the quality's own scale, without the mission's effects.
    Engine::FramePostEffects::Reset();
}

}  // namespace Kelvo
