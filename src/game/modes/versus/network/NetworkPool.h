#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Engine {
class Container;
class GameObject;
class NetworkManager;
}  // namespace Engine

namespace Kelvo::PVP {

class NetworkPrefabInstanceHandler;

/// Lets the networked-object layer make a match's networked objects through the game's injection container: each
/// template of the scene gets a handler, which the layer calls whenever it spawns or removes an instance of that
/// template, on host and client alike.
class NetworkPool : public Engine::Component {
public:
    static void Describe(Engine::Type<NetworkPool>& type) {
        type.Name("Kelvo::PVP::NetworkPool").Base<Engine::Component>().Field("prefabs", &NetworkPool::m_Prefabs);
    }
    /// Throws for a template listed twice.
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<Engine::NetworkManager> networkManager);

    Engine::Ref<NetworkPrefabInstanceHandler> HandlerOf(const Engine::Ref<Engine::GameObject>& prefab) const;

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_Prefabs;
    std::map<Engine::GameObject*, Engine::Ref<NetworkPrefabInstanceHandler>> m_Handlers;
};

}  // namespace Kelvo::PVP
