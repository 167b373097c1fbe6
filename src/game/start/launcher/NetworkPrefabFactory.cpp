/*
 * Holds the container weakly and locks it for the length of one creation, so the factory does not
 * keep it alive.
 */
#include "game/start/launcher/NetworkPrefabFactory.h"

#include <stdexcept>

#include "engine/inject/Container.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

KELVO_REGISTER(NetworkPrefabFactory);

Engine::Ref<Engine::NetworkObject> NetworkPrefabFactory::Create(const Engine::Ref<Engine::GameObject>& templateObject) {
    auto container = m_Container.Lock();
    if (!container) throw std::runtime_error("the networked-object factory outlived its scene");
    // Checked before copying, so a wrong template leaves no stray object in the scene.
    if (!templateObject->GetComponent<Engine::NetworkObject>())
        throw std::runtime_error("the template " + templateObject->name() + " is no networked object");
    return container->Instantiate(*templateObject, nullptr)->GetComponent<Engine::NetworkObject>();
}

}  // namespace Kelvo
