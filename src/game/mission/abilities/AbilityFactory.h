#pragma once
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Container;
}  // namespace Engine

namespace Kelvo {

class AbstractAbility;

/// The scene's factory of abilities by class. It knows none: the controllers make their abilities themselves, and
/// a request here is an error line and nothing.
class AbilityFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<AbilityFactory>& type) { type.Name("Kelvo::AbilityFactory"); }
    explicit AbilityFactory(Engine::Ref<Engine::Container> container = {}) : m_Container(std::move(container)) {}

    Engine::Ref<AbstractAbility> Create(std::string_view abilityType) const;

private:
    Engine::Ref<Engine::Container> m_Container;
};

/// Binds the ability factory in the scene that holds it, as the scene loads.
class AbilityInstaller : public Engine::Component {
public:
    static void Describe(Engine::Type<AbilityInstaller>& type) {
        type.Name("Kelvo::AbilityInstaller").Base<Engine::Component>();
    }
    /// Makes every scene load run the ability installers of the loaded scene; once is enough.
    static void ListenToSceneLoads();
    void InstallBindings(Engine::Container& container);
};

}  // namespace Kelvo
