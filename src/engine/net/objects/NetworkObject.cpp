/*
 * Answers who owns the object and which behaviours it has, and has the manager despawn it when the
 * component is destroyed.
 */
#include "engine/net/objects/NetworkObject.h"

#include "engine/net/objects/NetworkBehaviour.h"
#include "engine/net/objects/NetworkManager.h"

namespace Engine {

KELVO_REGISTER(NetworkObject);

bool NetworkObject::isOwner() const {
    const auto manager = m_Manager.Lock();
    // Without a live manager the object counts as the local client's own.
    return manager ? manager->localClientId() == m_Owner : true;
}

std::vector<Ref<NetworkBehaviour>> NetworkObject::behaviours() const {
    return gameObject().GetComponents<NetworkBehaviour>();
}

void NetworkObject::OnDestroy() {
    if (auto manager = m_Manager.Lock()) manager->Despawn(*this);
}

}  // namespace Engine
