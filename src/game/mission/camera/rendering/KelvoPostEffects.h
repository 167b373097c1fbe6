#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class CameraDynamicResolution;
class PerformanceManager;

/// The glow on the main camera: its bright parts are taken into a picture smaller by `samples`, blurred in
/// `blurIterations` rounds that reach further each time, and laid over the picture.
class KelvoPostEffects : public Engine::Component {
public:
    /// The standard normal distribution function at 0, 0.1, ..., 1.
    static constexpr std::array<float, 11> gaussFilter{0.5f,    0.5398f, 0.5793f, 0.6179f, 0.6554f, 0.6915f,
                                                       0.7257f, 0.7580f, 0.7881f, 0.8159f, 0.8413f};
    static constexpr float GLOW_INTENSITY_INNER_MULT = 25.0f;
    static constexpr float BLUR_SPREAD_INNTER_MULT = 10.0f;

    static void Describe(Engine::Type<KelvoPostEffects>& type);

    /// How far the blur round `iteration` (from 1) reaches, in texels of the small picture.
    static float BlurOffset(int iteration, int iterations, int samples, float spread);
    /// The strength the composite gives the glow.
    float compositeIntensity() const { return blurSpreadInner * glowIntensityInner * GLOW_INTENSITY_INNER_MULT; }
    /// Takes changed values into the next pictures.
    void SettingsChanged();

    Engine::Color glowTint{1, 1, 1, 0};
    int32_t samples = 2;
    int32_t blurIterations = 5;
    float blurSpreadInner = 0.6f;
    float glowIntensityInner = 0.4f;

private:
    void OnEnable() override { SettingsChanged(); }
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
};

/// A full-screen pass of the main camera with an intensity: the sniper scope's fish-eye. At 0 the picture is
/// copied straight.
class KelvoPostEffecttApplyMaterial : public Engine::Component {
public:
    static void Describe(Engine::Type<KelvoPostEffecttApplyMaterial>& type);
    float intensity() const { return m_Intensity; }
    void intensity(float value);
    /// The zoom the warp gives the picture so that its corners stay filled.
    static float ScaleFor(float intensity) { return 1 - 1.5f * intensity; }

private:
    void OnEnable() override { Apply(); }
    void OnDisable() override;
    void Apply() const;

    float m_Intensity = 0;
};

/// Presents a mission's frame. The renderer draws the main camera into its picture at the dynamic resolution's
/// scale, the HUD camera over it in the same picture, and copies it to the screen; this sizes that picture before
/// each frame and lets shadows reach as far as the mission mode allows.
class RenderCameras : public Engine::Component {
public:
    static void Describe(Engine::Type<RenderCameras>& type);
    void Construct(Engine::Ref<PerformanceManager> manager) { m_PerformanceManager = std::move(manager); }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::SceneCamera> m_MainCamera;
    Engine::Ref<CameraDynamicResolution> m_DynRes;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
};

}  // namespace Kelvo
