/*
 * Walks the scene's template list once, at injection, and registers one instance handler per
 * template with the network manager under the template's key. The list must be filled before
 * `Construct` runs; templates added later get no handler.
 */
#include "game/modes/versus/network/NetworkPool.h"

#include <stdexcept>

#include "engine/inject/Container.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/scene/GameObject.h"
#include "game/modes/versus/network/NetworkPrefabInstanceHandler.h"
#include "game/start/launcher/NetworkPrefabFactory.h"

namespace Kelvo::PVP {

KELVO_REGISTER(NetworkPool);

void NetworkPool::Construct(Engine::Ref<Engine::Container> container,
                            Engine::Ref<Engine::NetworkManager> networkManager) {
    const auto factory = container->Resolve<NetworkPrefabFactory>();
    for (const auto& prefab : m_Prefabs) {
        // Empty slots in the list are skipped, while a template without a `NetworkObject` stops
        // the setup.
        if (!prefab) continue;
        if (m_Handlers.contains(prefab.get()))
            throw std::runtime_error("the template " + prefab->name() + " is listed twice");
        const auto network = prefab->GetComponent<Engine::NetworkObject>();
        if (!network) throw std::runtime_error("the template " + prefab->name() + " is no networked object");
        auto handler = Engine::New<NetworkPrefabInstanceHandler>(prefab, factory);
        // The map holds the reference that keeps the handler alive, since the manager is handed a
        // bare pointer.
        m_Handlers[prefab.get()] = handler;
        networkManager->AddPrefabHandler(network->templateKey(), handler.get());
    }
}

// Looks up by object identity and gives null for a template that was not listed.
Engine::Ref<NetworkPrefabInstanceHandler> NetworkPool::HandlerOf(const Engine::Ref<Engine::GameObject>& prefab) const {
    const auto found = m_Handlers.find(prefab.get());
    return found == m_Handlers.end() ? nullptr : found->second;
}

}  // namespace Kelvo::PVP
