#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Random;
class SceneLineRenderer;
class SceneParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The visible bolt of lightning: a line between two bodies, with sparks and a ring where it touches each, or a
/// flash at one point; its strike sound plays where it starts. One instance serves a chain. The bolt runs from
/// one end to the other in kinks that flicker while it shows, so that it reads as lightning and not as a beam.
class LightningStrike : public Engine::Component {
public:
    static void Describe(Engine::Type<LightningStrike>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
        m_SoundsManager = std::move(soundsManager);
    }

    /// A bolt from start to end; above 0, the strike goes off by itself after that many seconds.
    void PerformLightningStrike(Engine::Vector3 start, Engine::Vector3 end, float strikeDuration);
    /// A flash at one point, gone after half a second.
    void PerformLightningStrike(Engine::Vector3 position);
    void Disable();

    const Engine::Ref<Engine::SceneLineRenderer>& line() const { return m_LightningStrikeRenderer; }
    /// The bolt's points from start to end: both ends exact, `kinks` points between them thrown sideways by up
    /// to `jitter` metres, least near the ends.
    static std::vector<Engine::Vector3> BoltPoints(Engine::Vector3 start, Engine::Vector3 end, int kinks, float jitter,
                                                   Engine::Random& random);

    /// How often a showing bolt takes a new shape.
    static constexpr float kFlickerSeconds = 0.05f;

private:
    void Awake() override;
    void Update() override;
    void Shape();
    void OnDestroy() override;
    void ScheduleDisable(float seconds);
    Engine::Task<> DisableAfter(float seconds);
    void EmitEnds(int burst, int shockwave);
    void PlaySound(Engine::Vector3 at);

    Engine::Ref<Engine::SceneParticles> m_LightningParticleSystem;
    int32_t m_LightningEmittingCountOnSingleStrike = 3;
    Engine::Ref<Engine::SceneParticles> m_LightningBurstParticleSystem;
    int32_t m_LightningBurstEmittingCount = 5;
    Engine::Ref<Engine::SceneParticles> m_LightningShockwaveParticleSystem;
    int32_t m_LightningShockwaveEmittingCount = 1;
    int32_t m_LightningTextureTileCount = 4;
    float m_LightningTextureTileXMultiplier = 0.25f;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_LightningStrikeSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Engine::SceneLineRenderer> m_LightningStrikeRenderer;
    Engine::Ref<Engine::Material> m_LightningMaterial;
    Engine::Routine m_PendingDisable;
    int32_t m_BoltKinks = 7;
    float m_BoltJitter = 0.35f;
    Engine::Vector3 m_BoltStart{0};
    Engine::Vector3 m_BoltEnd{0};
    bool m_BoltShown = false;
    float m_NextShape = 0;
};

}  // namespace Kelvo
