#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/ObjectPoolingRequest.h"

namespace Kelvo {

/// What an enemy behaviour needs in a mission (effects, projectiles); several kinds may share one.
// TODO(mission): the behaviours' assets.
class ZombieBehaviourResources : public Engine::Object {
public:
    static void Describe(Engine::Type<ZombieBehaviourResources>& type) { type.Name("Kelvo::ZombieBehaviourResources"); }
    virtual Engine::Task<> Load() {
        ++m_Loads;
        return Engine::CompletedTask();
    }
    /// Safe to repeat: kinds that share the resource each unload it.
    virtual void Unload() { m_Loads = 0; }
    int loads() const { return m_Loads; }
    /// The pools the game scene's pool should have ready for this resource's assets.
    virtual std::vector<Tarnwick::Core::ObjectPoolingRequest> GetPoolingRequests() const { return {}; }

private:
    int m_Loads = 0;
};

/// How an enemy kind moves and attacks.
// TODO(mission): the enemy behaviours, bosses and titans.
class ZombieBehaviour : public Engine::Object {
public:
    static void Describe(Engine::Type<ZombieBehaviour>& type) {
        type.Name("Kelvo::ZombieBehaviour").Field("resources", &ZombieBehaviour::m_Resources);
    }
    virtual std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const { return m_Resources; }
    void AddResource(Engine::Ref<ZombieBehaviourResources> resource) { m_Resources.push_back(std::move(resource)); }

private:
    std::vector<Engine::Ref<ZombieBehaviourResources>> m_Resources;
};

}  // namespace Kelvo
