#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Container;
class GameObject;
class NetworkObject;
}  // namespace Engine

namespace Kelvo {

/// Makes a networked object from a template: a copy of the template, injected from the scene's container, whose
/// networked-object component it hands back.
class NetworkPrefabFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<NetworkPrefabFactory>& type) { type.Name("Kelvo::NetworkPrefabFactory"); }
    NetworkPrefabFactory() = default;
    explicit NetworkPrefabFactory(Engine::Weak<Engine::Container> container) : m_Container(std::move(container)) {}

    /// Throws when the template carries no networked-object component, or the scene has gone.
    Engine::Ref<Engine::NetworkObject> Create(const Engine::Ref<Engine::GameObject>& templateObject);

private:
    Engine::Weak<Engine::Container> m_Container;
};

}  // namespace Kelvo
