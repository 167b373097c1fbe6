#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/hud/InGameEffect.h"

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HudCamera;
class KelvoPool;
class ParticlesSystem;
class PlayerController;
class PooledParticle;
class ZombieSpawner;

/// A closing effect that makes every enemy vanish, one after another: each freezes in a burst of its particle,
/// shrinks away and dies. It can be started again.
class ZombiesWarp : public Engine::Component, public IInGameEffect {
public:
    static void Describe(Engine::Type<ZombiesWarp>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<KelvoPool> pools,
                   Engine::Ref<Tarnwick::Core::SoundsManager> sounds,
                   Engine::Optional<Engine::Ref<HudCamera>> hudCamera, Engine::Ref<PlayerController> player,
                   Engine::Ref<ParticlesSystem> particles);

    /// The pause between two enemies.
    static constexpr float kNextEnemyPause = 0.03f;
    /// How long an enemy waits after its burst before it shrinks, and how long it shrinks.
    static constexpr float kShrinkDelay = 0.1f;
    static constexpr float kShrinkTime = 0.3f;

    bool isPlaying() const override { return m_IsPlaying; }
    void StartPlaying() override { Triggered(); }
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS

private:
    void Awake() override;
    void Triggered();
    Engine::Task<> WarpAll();

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<KelvoPool> m_Pools;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundManager;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<PooledParticle> m_Particle;
    Engine::Routine m_ActiveKillRoutine;
    bool m_IsPlaying = false;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
};

}  // namespace Kelvo
