#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/mission/effects/PooledParticle.h"

namespace Kelvo {

/// The game scene's one-shot effects: one pool per effect template; an effect is rented, placed or attached,
/// tinted, scaled and sped up as asked, and gives itself back when it has played.
class ParticlesSystem : public Engine::Component {
public:
    static void Describe(Engine::Type<ParticlesSystem>& type) {
        type.Name("Kelvo::ParticlesSystem")
            .Base<Engine::Component>()
            .Field("particlesPools", &ParticlesSystem::m_ConfiguredPools);
    }
    void Construct(Engine::Ref<Engine::Container> container) { m_DiContainer = std::move(container); }

    bool ContainsParticlePool(const Engine::Ref<PooledParticle>& prefab) const {
        return m_Pools.contains(prefab.get());
    }
    void AddPooledParticleToPool(const Engine::Ref<PooledParticle>& prefab);
    /// At a place; nothing without a pool or when a limited pool is exhausted.
    Engine::Ref<PooledParticle> ShowParticle(const Engine::Ref<PooledParticle>& prefab, Engine::Vector3 position,
                                             std::optional<Engine::Quaternion> rotation,
                                             const PooledParticleParameters& parameters = {});
    /// Following a target.
    Engine::Ref<PooledParticle> ShowParticle(const Engine::Ref<PooledParticle>& prefab, Engine::Transform& target,
                                             Engine::Quaternion offset,
                                             const PooledParticleParameters& parameters = {});
    Engine::Ref<PooledParticle> ShowParticle(const std::string& poolName, Engine::Transform& target,
                                             Engine::Quaternion offset,
                                             const PooledParticleParameters& parameters = {});
    /// By name; nothing, silently, for a name no template has.
    void ShowHitParticle(const std::string& name, Engine::Vector3 position);
    void ShowHitParticle(const std::string& name, Engine::Vector3 position, Engine::Vector3 offset,
                         Engine::Quaternion rotation);
    Engine::Ref<PooledParticle> ShowHitParticle(const std::string& name, Engine::Transform& target,
                                                Engine::Quaternion offset, std::optional<float> lifetime);
    void ShowHitParticle(const Engine::Ref<PooledParticle>& prefab, Engine::Vector3 position,
                         Engine::Quaternion rotation, std::optional<Engine::Color> color = {});
    /// Every instance the template's pool made stops emitting.
    void HideHitParticles(const Engine::Ref<PooledParticle>& prefab);
    /// Set-up of the configured list; neither starts nor registers the pool.
    void AddPoolIfAbsent(const Engine::Ref<Tarnwick::Core::BasicObjectPool>& pool);
    /// The template of that name among the scene's, or none.
    Engine::Ref<PooledParticle> TryFindParticlePrefab(const std::string& name) const;

private:
    void Awake() override;
    void Register(const Engine::Ref<Tarnwick::Core::BasicObjectPool>& pool);
    Engine::Ref<PooledParticle> Rent(const Engine::Ref<PooledParticle>& prefab, bool quoted);

    std::vector<Engine::Ref<Tarnwick::Core::BasicObjectPool>> m_ConfiguredPools;
    std::map<const PooledParticle*, Engine::Ref<Tarnwick::Core::BasicObjectPool>> m_Pools;
    std::vector<Engine::Ref<PooledParticle>> m_Templates;
    Engine::Ref<Engine::Container> m_DiContainer;
};

}  // namespace Kelvo
