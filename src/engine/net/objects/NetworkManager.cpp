#include "engine/net/objects/NetworkManager.h"

#include <algorithm>

#include "engine/net/objects/NetworkObject.h"

namespace Engine {

KELVO_REGISTER(NetworkManager);
KELVO_REGISTER(NetworkObject);

void NetworkManager::Spawn(NetworkObject& object) {
    if (object.isSpawned()) return;
    object.m_NetworkId = ++m_LastId;
    object.m_Manager = Weak<NetworkManager>(this);
    m_Spawned.emplace_back(&object);
}

void NetworkManager::Despawn(NetworkObject& object) {
    std::erase_if(m_Spawned, [&](const Weak<NetworkObject>& each) {
        auto live = each.Lock();
        return !live || live.get() == &object;
    });
    object.m_NetworkId = 0;
    object.m_Manager = {};
}

std::vector<Ref<NetworkObject>> NetworkManager::spawned() const {
    std::vector<Ref<NetworkObject>> live;
    for (const Weak<NetworkObject>& each : m_Spawned)
        if (auto object = each.Lock()) live.push_back(std::move(object));
    return live;
}

void NetworkObject::OnDestroy() {
    if (auto manager = m_Manager.Lock()) manager->Despawn(*this);
}

}  // namespace Engine
