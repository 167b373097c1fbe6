/*
 * Removes the enemies one by one in a single routine. Triggered stops the spawning, hides the HUD
 * and starts WarpAll, which gives each enemy its particle, freezes it and hands it to
 * ShrinkAndKill. From there a tween finishes the enemy by itself while the routine moves on, so
 * several enemies shrink at the same time. The effect ends either at the end of WarpAll or in
 * StopPlaying, and both clear the playing flag, which allows a new start.
 */
#include "game/mission/strikes/ZombiesWarp.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/HudCamera.h"

namespace Kelvo {

KELVO_REGISTER(ZombiesWarp);

namespace {

/// Shrinks the enemy's skin to nothing after a short delay and kills it, crediting nobody, once it is gone. The
/// tween belongs to the enemy, so an enemy whose shrinking has begun dies even when the warp is stopped.
void ShrinkAndKill(const Engine::Ref<Zombie>& enemy) {
    auto skin = enemy->skin();
    // With no skin there is nothing to shrink, so the enemy dies at once.
    if (!skin) {
        if (auto body = enemy->destroyableObject()) body->Suicide(nullptr);
        return;
    }
    Engine::Transform* shrunk = &skin->transform();
    // The callback holds the enemy weakly, so the tween does not keep it alive; if it is gone by
    // then, the kill is left out.
    Engine::Weak<Zombie> weak(enemy.get());
    Engine::Tween::To(
        enemy.get(), [shrunk] { return shrunk->localScale(); },
        [shrunk](Engine::Vector3 scale) { shrunk->SetLocalScale(scale); }, Engine::Vector3(0), ZombiesWarp::kShrinkTime)
        .SetDelay(ZombiesWarp::kShrinkDelay)
        .OnComplete([weak] {
            if (auto gone = weak.Lock())
                if (auto body = gone->destroyableObject()) body->Suicide(nullptr);
        });
}

}  // namespace

void ZombiesWarp::Describe(Engine::Type<ZombiesWarp>& type) {
    type.Name("Kelvo::ZombiesWarp")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Field("particle", &ZombiesWarp::m_Particle);
}

void ZombiesWarp::Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<KelvoPool> pools,
                            Engine::Ref<Tarnwick::Core::SoundsManager> sounds,
                            Engine::Optional<Engine::Ref<HudCamera>> hudCamera, Engine::Ref<PlayerController> player,
                            Engine::Ref<ParticlesSystem> particles) {
    m_ZombieSpawner = std::move(spawner);
    m_Pools = std::move(pools);
    m_SoundManager = std::move(sounds);
    m_HudCamera = std::move(hudCamera.value);
    m_PlayerController = std::move(player);
    m_ParticlesSystem = std::move(particles);
}

void ZombiesWarp::Awake() {
    // Registers the particle with the pool ahead of time, before WarpAll first shows it.
    if (m_ParticlesSystem && m_Particle) m_ParticlesSystem->AddPooledParticleToPool(m_Particle);
}

void ZombiesWarp::Triggered() {
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    EffectStarted.Raise();
    if (m_ZombieSpawner) m_ZombieSpawner->StopSpawning();
    if (m_HudCamera) m_HudCamera->SetRenderingEnabled(false);
    m_ActiveKillRoutine = StartRoutine(WarpAll());
}

Engine::Task<> ZombiesWarp::WarpAll() {
    // A copy of the list is needed because the routine waits between enemies, and deaths in the
    // meantime may change the spawner's own list.
    const auto enemies = m_ZombieSpawner ? m_ZombieSpawner->aliens() : std::vector<Engine::Ref<Zombie>>();
    for (const Engine::Ref<Zombie>& enemy : enemies) {
        if (!enemy) continue;
        if (auto body = enemy->destroyableObject(); body && m_ParticlesSystem && m_Particle)
            m_ParticlesSystem->ShowParticle(m_Particle, body->GetCenterPosition(), std::nullopt);
        enemy->Freeze(true, true);
        ShrinkAndKill(enemy);
        co_await Engine::Wait::Seconds(kNextEnemyPause);
    }
    // Gives the last enemy time to go: its delay and shrinking take 0.1 + 0.3 = 0.4 s. With ten
    // enemies the last is reached after about 0.27 s and gone at 0.67 s, while the effect stops at
    // about 1.3 s.
    co_await Engine::Wait::Seconds(1);
    // Handle and flag are reset before the event, so a listener may start the warp again from
    // inside it without its new state being overwritten.
    m_ActiveKillRoutine = {};
    m_IsPlaying = false;
    EffectStopped.Raise();
}

void ZombiesWarp::StopPlaying() {
    if (!m_IsPlaying) return;
    // Enemies the routine has not reached yet are left as they are.
    StopRoutine(m_ActiveKillRoutine);
    m_ActiveKillRoutine = {};
    m_IsPlaying = false;
    EffectStopped.Raise();
}

}  // namespace Kelvo
