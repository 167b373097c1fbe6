/*
 * Creates instances of one template through the factory, places them and records them, then drops
 * the record and destroys the game object when the network layer removes one. `StillHasInstances`
 * answers from that record.
 */
#include "game/modes/versus/network/NetworkPrefabInstanceHandler.h"

#include <algorithm>

#include "engine/net/objects/NetworkObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/start/launcher/NetworkPrefabFactory.h"

namespace Kelvo::PVP {

KELVO_REGISTER(NetworkPrefabInstanceHandler);

NetworkPrefabInstanceHandler::NetworkPrefabInstanceHandler(Engine::Ref<Engine::GameObject> networkObject,
                                                           Engine::Ref<NetworkPrefabFactory> prefabFactory)
    : m_NetworkObject(std::move(networkObject)), m_PrefabFactory(std::move(prefabFactory)) {}

Engine::Ref<Engine::NetworkObject> NetworkPrefabInstanceHandler::Instantiate(uint64_t, const Engine::Vector3& position,
                                                                             const Engine::Quaternion& rotation) {
    auto instance = m_PrefabFactory->Create(m_NetworkObject);
    instance->transform().SetPosition(position);
    instance->transform().SetRotation(rotation);
    m_Instances.push_back(instance);
    return instance;
}

void NetworkPrefabInstanceHandler::Destroy(const Engine::Ref<Engine::NetworkObject>& networkObject) {
    // Entries that have become empty are swept out along with the removed one, so a null argument
    // still tidies the list.
    std::erase_if(m_Instances, [&](const Engine::Ref<Engine::NetworkObject>& each) {
        return !each || each.get() == networkObject.get();
    });
    // Needs the `Engine::` prefix: inside this class a plain `Destroy` would name this method.
    if (networkObject) Engine::Destroy(networkObject->gameObject());
}

bool NetworkPrefabInstanceHandler::StillHasInstances() const {
    // Empty entries do not count, so a list holding nothing else gives false.
    return std::ranges::any_of(m_Instances,
                               [](const Engine::Ref<Engine::NetworkObject>& each) { return static_cast<bool>(each); });
}

}  // namespace Kelvo::PVP
