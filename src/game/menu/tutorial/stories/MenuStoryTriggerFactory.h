#pragma once
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Container;
}  // namespace Engine

namespace Kelvo {

class MenuStoryTrigger;

/// Makes the trigger that a row of the stories' table names by its kind, through the scene's injection.
class MenuStoryTriggerFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<MenuStoryTriggerFactory>& type) { type.Name("Kelvo::MenuStoryTriggerFactory"); }
    explicit MenuStoryTriggerFactory(Engine::Ref<Engine::Container> container = {})
        : m_Container(std::move(container)) {}

    /// A new trigger, or none (with an error line) for a kind that no trigger has.
    Engine::Ref<MenuStoryTrigger> Create(std::string_view triggerType) const;

private:
    Engine::Ref<Engine::Container> m_Container;
};

/// Binds the story triggers' factory in the scene that holds it, as the scene loads.
class MenuStoryTriggerInstaller : public Engine::Component {
public:
    static void Describe(Engine::Type<MenuStoryTriggerInstaller>& type) {
        type.Name("Kelvo::MenuStoryTriggerInstaller").Base<Engine::Component>();
    }
    /// Makes every scene load run the installers of the loaded scene; once is enough.
    static void ListenToSceneLoads();
    void InstallBindings(Engine::Container& container);
};

}  // namespace Kelvo
