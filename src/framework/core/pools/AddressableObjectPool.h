#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/ObjectPool.h"

namespace Tarnwick::Core {

/// A pool whose template is an asset of the catalogue: the owner awaits `PreloadAssetAsync` before renting, and
/// calls `Release` when it is done with the pool.
class AddressableObjectPool : public ObjectPool {
public:
    static void Describe(Engine::Type<AddressableObjectPool>& type) {
        type.Name("Tarnwick::Core::AddressableObjectPool")
            .Base<ObjectPool>()
            .Field("asset", &AddressableObjectPool::asset)
            .Field("poolGroupName", &AddressableObjectPool::poolGroupName);
    }

    Engine::Task<> PreloadAssetAsync();
    void Release();
    /// Makes `count` idle instances ahead, `perFrame` a frame; the template must have loaded.
    Engine::Task<> Preload(int count, int perFrame);
    bool loaded() const { return static_cast<bool>(m_LoadedAsset); }

    Engine::AssetReference asset;
    Engine::Weak<Engine::Transform> parent;
    std::string poolGroupName;
    Engine::Ref<Engine::Container> diContainer;

protected:
    Engine::Ref<Engine::Component> CreateInstance() override;

private:
    int m_InstanceCounter = 0;
    Engine::Ref<Engine::GameObject> m_LoadedAsset;
};

}  // namespace Tarnwick::Core
