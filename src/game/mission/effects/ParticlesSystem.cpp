/*
 * Shows effects by renting instances from pools keyed by their template. Awake starts the
 * configured pools and registers them, and later calls find a pool by template pointer or, for
 * names, find the template first. A rented instance is placed, scaled, activated, played and then
 * tinted, in that order. After that the instance runs by itself and goes back to its pool without
 * help from here.
 */
#include "game/mission/effects/ParticlesSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;
using Tarnwick::Core::BasicObjectPool;

KELVO_REGISTER(ParticlesSystem);

namespace {

const Engine::Quaternion kIdentity(1, 0, 0, 0);

// Unit scale is set explicitly, so the template's own scale is not used for effects shown this
// way.
PooledParticleParameters WithLifetimeAndUnitScale(std::optional<float> lifetime, std::optional<Engine::Color> color) {
    PooledParticleParameters parameters;
    parameters.lifetime = lifetime;
    parameters.scale = Engine::Vector3(1, 1, 1);
    parameters.color = color;
    return parameters;
}

}  // namespace

void ParticlesSystem::Awake() {
    m_Pools.clear();
    for (const Ref<BasicObjectPool>& pool : m_ConfiguredPools) {
        if (!pool) continue;
        // A template set in content comes as its object's transform. The instances must be the effects, which
        // give themselves back to their pool when they end; as transforms they never learn their pool, so every
        // hit made a new effect that stayed in the scene until the mission ended.
        pool->UseElementOfTemplate();
        pool->Init(&transform(), m_DiContainer);
        Register(pool);
    }
}

// The first pool for a template wins: a second one with the same template is left out of the map,
// so Rent never reaches it. A pool whose prefab carries no PooledParticle is skipped as well.
void ParticlesSystem::Register(const Ref<BasicObjectPool>& pool) {
    auto prefab = pool->prefab() ? pool->prefab()->GetComponent<PooledParticle>() : Ref<PooledParticle>();
    if (!prefab || m_Pools.contains(prefab.get())) return;
    m_Pools.emplace(prefab.get(), pool);
    m_Templates.push_back(prefab);
}

// Adds a pool while the scene runs, with five instances preloaded. Unlike the pools started in
// Awake, it is initialised with an empty container.
void ParticlesSystem::AddPooledParticleToPool(const Ref<PooledParticle>& prefab) {
    if (ContainsParticlePool(prefab)) {
        Log::Warning("{}(Prefab) is already added to the Particles Systems pool", prefab->gameObject().name());
        return;
    }
    auto pool = Engine::New<BasicObjectPool>(prefab.As<Engine::Component>());
    pool->poolName = prefab->gameObject().name();
    pool->preloadCount = 5;
    m_ConfiguredPools.push_back(pool);
    Register(pool);
    pool->Init(&transform(), {});
}

// Only extends the list that Awake walks, so a pool added before Awake is started there. Pools
// count as the same when their prefab is the same, whatever their names.
void ParticlesSystem::AddPoolIfAbsent(const Ref<BasicObjectPool>& pool) {
    if (!pool || !pool->prefab()) {
        Log::Error("ParticlesSystem AddPoolIfAbsent | Invalid pool setup.");
        return;
    }
    for (const Ref<BasicObjectPool>& configured : m_ConfiguredPools)
        if (configured && configured->prefab() == pool->prefab()) {
            Log::Error("ParticlesSystem Pool with prefab({}) is already present.", pool->prefab()->gameObject().name());
            return;
        }
    m_ConfiguredPools.push_back(pool);
}

// The flag only chooses between two spellings of the log message. The result is empty for an empty
// template, a template without a pool, or a pool that hands out nothing.
Ref<PooledParticle> ParticlesSystem::Rent(const Ref<PooledParticle>& prefab, bool quoted) {
    if (!prefab) return {};
    auto pool = m_Pools.find(prefab.get());
    if (pool == m_Pools.end()) {
        if (quoted)
            Log::Error("ParticlesSystem Particles system can't play particle: '{}'", prefab->gameObject().name());
        else
            Log::Error("ParticlesSystem Particles system can't play particle: {}", prefab->gameObject().name());
        return {};
    }
    Ref<Engine::Component> rented = pool->second->Rent();
    return rented ? rented->GetComponent<PooledParticle>() : Ref<PooledParticle>();
}

Ref<PooledParticle> ParticlesSystem::ShowParticle(const Ref<PooledParticle>& prefab, Engine::Vector3 position,
                                                  std::optional<Engine::Quaternion> rotation,
                                                  const PooledParticleParameters& parameters) {
    Ref<PooledParticle> instance = Rent(prefab, true);
    if (!instance) return {};
    instance->transform().SetPositionAndRotation(position, rotation.value_or(kIdentity));
    // Set on every showing, because a reused instance may still carry the scale of its last one.
    instance->transform().SetLocalScale(parameters.scale.value_or(prefab->transform().localScale()));
    // Must come before Play: a PooledParticleSound subscribes to BeginPlay in its OnEnable and
    // would miss the event on an inactive object.
    instance->gameObject().SetActive(true);
    instance->Play(parameters.lifetime, parameters.killCondition);
    // Comes after Play, which applies the template's own start colour and would otherwise
    // overwrite the one asked for.
    if (parameters.color) {
        instance->SetColor(*parameters.color);
        if (parameters.changeStartColor) instance->SetStartColor(*parameters.color);
    }
    if (parameters.speed) instance->SetSpeed(*parameters.speed);
    return instance;
}

Ref<PooledParticle> ParticlesSystem::ShowParticle(const Ref<PooledParticle>& prefab, Engine::Transform& target,
                                                  Engine::Quaternion offset,
                                                  const PooledParticleParameters& parameters) {
    Ref<PooledParticle> instance = Rent(prefab, false);
    if (!instance) return {};
    instance->transform().SetLocalScale(parameters.scale.value_or(prefab->transform().localScale()));
    instance->gameObject().SetActive(true);
    // Must precede Play, which snaps to the target before starting the particles; otherwise the
    // first ones could appear where the instance was last used. No position is set here for that
    // reason.
    instance->ConfigureSnap(&target, offset);
    instance->Play(parameters.lifetime, parameters.killCondition);
    if (parameters.color) instance->SetColor(*parameters.color);
    if (parameters.speed) instance->SetSpeed(*parameters.speed);
    return instance;
}

Ref<PooledParticle> ParticlesSystem::ShowParticle(const std::string& poolName, Engine::Transform& target,
                                                  Engine::Quaternion offset,
                                                  const PooledParticleParameters& parameters) {
    // The name is compared with the template object's name, not with the pool's poolName. For
    // pools made by AddPooledParticleToPool the two are equal.
    Ref<PooledParticle> prefab = TryFindParticlePrefab(poolName);
    if (!prefab) {
        Log::Error("ParticlesSystem Particles system can't play particle: {}", poolName);
        return {};
    }
    return ShowParticle(prefab, target, offset, parameters);
}

void ParticlesSystem::ShowHitParticle(const std::string& name, Engine::Vector3 position) {
    if (Ref<PooledParticle> prefab = TryFindParticlePrefab(name)) ShowParticle(prefab, position, kIdentity);
}

void ParticlesSystem::ShowHitParticle(const std::string& name, Engine::Vector3 position, Engine::Vector3 offset,
                                      Engine::Quaternion rotation) {
    // The offset is added in world axes and is not turned by the rotation: position (1, 0, 0) with
    // offset (0, 2, 0) gives (1, 2, 0).
    if (Ref<PooledParticle> prefab = TryFindParticlePrefab(name)) ShowParticle(prefab, position + offset, rotation);
}

Ref<PooledParticle> ParticlesSystem::ShowHitParticle(const std::string& name, Engine::Transform& target,
                                                     Engine::Quaternion offset, std::optional<float> lifetime) {
    Ref<PooledParticle> prefab = TryFindParticlePrefab(name);
    if (!prefab) return {};
    return ShowParticle(prefab, target, offset, WithLifetimeAndUnitScale(lifetime, {}));
}

// The colour reaches SetColor only, since changeStartColor is left unset; the start colour stays
// as Play set it.
void ParticlesSystem::ShowHitParticle(const Ref<PooledParticle>& prefab, Engine::Vector3 position,
                                      Engine::Quaternion rotation, std::optional<Engine::Color> color) {
    PooledParticleParameters parameters;
    parameters.color = color;
    ShowParticle(prefab, position, rotation, parameters);
}

// Goes over the instances the pool has made, not only those showing. For a waiting one the
// shortened lifetime does not matter, as the next Play sets it anew.
void ParticlesSystem::HideHitParticles(const Ref<PooledParticle>& prefab) {
    auto pool = m_Pools.find(prefab.get());
    if (pool == m_Pools.end()) return;
    // The cast succeeds only if the pool holds its instances as effects, which is what
    // UseElementOfTemplate in Awake arranges.
    for (const Ref<Engine::Component>& made : pool->second->instances())
        if (auto particle = made.As<PooledParticle>()) particle->Hide();
}

// Searches in order of registration, so the first of several templates with the same name is
// returned.
Ref<PooledParticle> ParticlesSystem::TryFindParticlePrefab(const std::string& name) const {
    for (const Ref<PooledParticle>& prefab : m_Templates)
        if (prefab && prefab->gameObject().name() == name) return prefab;
    return {};
}

}  // namespace Kelvo
