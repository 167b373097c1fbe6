#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class SceneLineRenderer;
class SceneParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The visible bolt of lightning: a two-point line between two bodies, with sparks and a ring where it touches
/// each, or a flash at one point; its strike sound plays where it starts. One instance serves a chain.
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

private:
    void Awake() override;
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
};

}  // namespace Kelvo
