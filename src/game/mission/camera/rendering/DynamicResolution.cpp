/*
 * Lowers the main camera's resolution when frames take too long and raises it again when there is
 * room. FpsWatchdog turns each frame's times into a wanted scale and hands it to
 * CameraDynamicResolution, which just keeps it until Check passes it on to DynaResConfig. That one
 * limits how fast the scale may change and writes it to the shared frame settings as dynamicScale.
 * In native mode the watchdog writes dynamicScale itself.
 */
#include "game/mission/camera/rendering/DynamicResolution.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Kelvo {

KELVO_REGISTER(CameraDynamicResolution);
KELVO_REGISTER(FpsWatchdog);

namespace {

/// Halves go to the even step.
int StepOf(float scale) { return static_cast<int>(std::nearbyint(scale / DynaResConfig::kStep)); }

}  // namespace

DynaResConfig::DynaResConfig(float scale, int width, int height)
    : m_Scale(scale), m_Width(static_cast<float>(width)), m_Height(static_cast<float>(height)) {
    Rebuild();
}

// Scale 1 counts as step 12, since 12.5 rounds to even. A request for 0.6, which is step 8, thus
// gives 0.88 at first and reaches 0.64 after three more changes. The time is noted on a real
// change alone, so requests for the present step do not prolong the wait.
void DynaResConfig::scale(float value) {
    const double now = Engine::Time::unscaledTime();
    if (now - m_LastTimeChanged < kMinimalInterval) return;
    const int wanted = StepOf(std::clamp(value, 0.01f, 1.0f));
    const int present = StepOf(m_Scale);
    if (wanted == present) return;
    m_LastTimeChanged = now;
    // One step per change, however far the request is.
    m_Scale = static_cast<float>(wanted > present ? present + 1 : present - 1) * kStep;
    Rebuild();
}

// Fractions are cut off: 1920 by 1080 at 0.88 gives 1689 by 950.
Engine::Vector2Int DynaResConfig::textureSize() const {
    return {static_cast<int>(m_Width * m_Scale), static_cast<int>(m_Height * m_Scale)};
}

void DynaResConfig::Rebuild() {
    m_HasTexture = true;
    Engine::FramePostEffects::current().dynamicScale = m_Scale;
}

// The scale itself is kept; just the shared setting goes back to 1. A second call does nothing, so
// it cannot overwrite a value set since.
void DynaResConfig::Release() {
    if (!m_HasTexture) return;
    m_HasTexture = false;
    Engine::FramePostEffects::current().dynamicScale = 1;
}

void CameraDynamicResolution::Describe(Engine::Type<CameraDynamicResolution>& type) {
    type.Name("Kelvo::CameraDynamicResolution").Base<Engine::Component>();
}

void CameraDynamicResolution::OnEnable() {
    if (!m_DynaResCam) m_DynaResCam = GetComponent<Engine::SceneCamera>();
    const Engine::Vector2Int size = Engine::WorldRendering::outputSize();
    m_Width = size.x;
    m_Height = size.y;
}

void CameraDynamicResolution::OnDisable() {
    if (m_Config) m_Config->Release();
}

// An existing picture is moved towards the wanted scale. A first one is made at that scale
// directly, without steps.
void CameraDynamicResolution::Check() {
    if (m_Config && m_Config->hasTexture()) m_Config->scale(m_Scale);
    GetTemporaryRT();
}

Engine::Ref<DynaResConfig> CameraDynamicResolution::GetTemporaryRT() {
    if (!m_Config)
        m_Config = Engine::New<DynaResConfig>(m_Scale, m_Width, m_Height);
    else if (!m_Config->hasTexture())
        m_Config->scale(m_Scale);
    return m_Config;
}

void FpsWatchdog::Describe(Engine::Type<FpsWatchdog>& type) {
    type.Name("Kelvo::FpsWatchdog")
        .Base<Engine::Component>()
        .Field("m_MinimalScale", &FpsWatchdog::m_MinimalScale)
        .Field("m_ScalingSpeed", &FpsWatchdog::m_ScalingSpeed)
        .Field("m_TargetFps", &FpsWatchdog::m_TargetFps)
        .Field("m_UseNative", &FpsWatchdog::m_UseNative);
}

void FpsWatchdog::Awake() { m_CameraDynamicResolution = GetComponent<CameraDynamicResolution>(); }

// At 35 frames a second the period is 28.57 ms, and with the margin of 1 ms a frame of 28 ms
// already counts as slow. A frame of 40 ms with 20 ms of drawing moves the scale by 0.15 * 20 / 40
// = 0.075 towards the minimum; a fast frame moves it the full 0.15 towards 1.
void FpsWatchdog::Measure(int renderMilliseconds, int frameMilliseconds) {
    m_FrameTime = renderMilliseconds;
    m_GameTime = frameMilliseconds;
    const float period = 1000.0f / static_cast<float>(std::max(m_TargetFps, 1));
    if (period - 1 < static_cast<float>(m_GameTime)) {
        m_ScaleFactor = m_ScalingSpeed * static_cast<float>(m_FrameTime) / static_cast<float>(std::max(m_GameTime, 1));
        m_Scale = Engine::Mathf::MoveTowards(m_Scale, m_MinimalScale, m_ScaleFactor);
    } else {
        m_Scale = Engine::Mathf::MoveTowards(m_Scale, 1, m_ScalingSpeed);
    }
    HandScale();
}

void FpsWatchdog::HandScale() {
    // Looked up again in case the component was not there yet in Awake.
    if (!m_CameraDynamicResolution) m_CameraDynamicResolution = GetComponent<CameraDynamicResolution>();
    if (!m_CameraDynamicResolution) return;
    // The native way skips the steps and the minimal interval, and asks the camera's own picture
    // for full scale so that the two do not both shrink it.
    if (m_UseNative) {
        Engine::FramePostEffects::current().dynamicScale = m_Scale;
        m_CameraDynamicResolution->scale(1);
    } else {
        m_CameraDynamicResolution->scale(m_Scale);
    }
}

void FpsWatchdog::LateUpdate() {
    // The drawing of the last picture, and the frame's whole time on the game's clock of real time.
    const float drawn = Engine::WorldRendering::lastDrawMilliseconds();
    Measure(static_cast<int>(drawn), static_cast<int>(Engine::Time::unscaledDeltaTime() * 1000));
}

}  // namespace Kelvo
