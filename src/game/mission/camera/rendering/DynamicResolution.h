#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class CameraDynamicResolution;

/// The scale of the main camera's picture, changed in steps of 0.08, one step at a time and no sooner than a
/// third of a second after the last change, as remaking the picture is costly.
class DynaResConfig : public Engine::Object {
public:
    static constexpr float kStep = 0.08f;
    static constexpr double kMinimalInterval = 0.333;

    DynaResConfig(float scale, int width, int height);
    float scale() const { return m_Scale; }
    /// Asks for a scale; ignored too soon after a change or when it rounds to the present step.
    void scale(float value);
    /// The picture's size at the present scale.
    Engine::Vector2Int textureSize() const;
    /// Gives the picture up; the next change makes it anew.
    void Release();
    bool hasTexture() const { return m_HasTexture; }

    int32_t AnisotropicFiltering = 1;

private:
    void Rebuild();

    float m_Scale = 1;
    float m_Width = 0;
    float m_Height = 0;
    double m_LastTimeChanged = 0;
    bool m_HasTexture = false;
};

/// Owns the size of the main camera's picture and hands the wanted scale to it before each frame.
class CameraDynamicResolution : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraDynamicResolution>& type);

    float scale() const { return m_Scale; }
    void scale(float value) { m_Scale = value; }
    /// Called before the main camera draws: the picture takes the scale, made on first use.
    void Check();
    Engine::Ref<DynaResConfig> GetTemporaryRT();
    const Engine::Ref<DynaResConfig>& config() const { return m_Config; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::SceneCamera> m_DynaResCam;
    int m_Width = 0;
    int m_Height = 0;
    float m_Scale = 1;
    Engine::Ref<DynaResConfig> m_Config;
};

/// Measures how long frames take and moves the wanted picture scale towards the minimum while they are slower than
/// the target allows, towards 1 while there is headroom. A decrease is weighted by the share of the frame spent
/// drawing, so a frame slowed by the game's logic lowers the resolution less.
class FpsWatchdog : public Engine::Component {
public:
    static void Describe(Engine::Type<FpsWatchdog>& type);

    int targetFps() const { return m_TargetFps; }
    void targetFps(int value) { m_TargetFps = value; }
    bool useNative() const { return m_UseNative; }
    void useNative(bool value) { m_UseNative = value; }
    float wantedScale() const { return m_Scale; }
    int fpsGpU() const { return m_FrameTime < 1 ? 0 : 1000 / m_FrameTime; }
    /// One measured frame: its drawing and its whole time, in milliseconds.
    void Measure(int renderMilliseconds, int frameMilliseconds);

private:
    void Awake() override;
    void LateUpdate() override;
    void HandScale();

    Engine::Ref<CameraDynamicResolution> m_CameraDynamicResolution;
    int m_FrameTime = 0;
    int m_GameTime = 0;
    float m_MinimalScale = 0.6f;
    float m_ScalingSpeed = 0.15f;
    float m_ScaleFactor = 0;
    int m_TargetFps = 35;
    float m_Scale = 1;
    bool m_UseNative = false;
};

}  // namespace Kelvo
