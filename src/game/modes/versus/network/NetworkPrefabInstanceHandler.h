#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/net/objects/NetworkPrefabInstanceHandler.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {
class NetworkPrefabFactory;
}

namespace Kelvo::PVP {

/// Makes the instances of one networked template through the game's template factory, so that each gets its
/// collaborators injected like any other scene object, and keeps them until the networked-object layer removes
/// them again.
class NetworkPrefabInstanceHandler : public Engine::Object, public Engine::INetworkPrefabInstanceHandler {
public:
    static void Describe(Engine::Type<NetworkPrefabInstanceHandler>& type) {
        type.Name("Kelvo::PVP::NetworkPrefabInstanceHandler");
    }
    NetworkPrefabInstanceHandler(Engine::Ref<Engine::GameObject> networkObject,
                                 Engine::Ref<NetworkPrefabFactory> prefabFactory);

    /// The owner is the layer's business; the instance stands at the given pose.
    Engine::Ref<Engine::NetworkObject> Instantiate(uint64_t ownerClientId, const Engine::Vector3& position,
                                                   const Engine::Quaternion& rotation) override;
    void Destroy(const Engine::Ref<Engine::NetworkObject>& networkObject) override;
    bool StillHasInstances() const;

private:
    Engine::Ref<Engine::GameObject> m_NetworkObject;
    Engine::Ref<NetworkPrefabFactory> m_PrefabFactory;
    std::vector<Engine::Ref<Engine::NetworkObject>> m_Instances;
};

}  // namespace Kelvo::PVP
