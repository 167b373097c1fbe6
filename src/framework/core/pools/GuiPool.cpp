/*
 * Turns the configured list of pools into a lookup by element class. Construct settles each
 * entry's template, gives the pool a holder object of its own and the scene's container, then
 * files it under the template's class; renting and returning go through that map. Until Construct
 * has run the map is empty, so rents find nothing and returns are ignored.
 */
#include "framework/core/pools/GuiPool.h"

#include "engine/core/Log.h"

#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/scenes/SceneInstaller.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GuiPool);

namespace {
// typeid on a reference gives the runtime class, so an element held as a plain component is still
// filed under its own class.
std::type_index ConcreteType(const Engine::Component& component) { return typeid(component); }
}  // namespace

// Numbers count from 1, hence the shift before dividing: with 6 per page, 6 gives page 1 number 6,
// and 8 gives page 2 number 2.
std::string GuiPool::PositionText(int number) {
    return fmt::format("PAGE: {} NUMBER: {} (TOTAL: {})", (number - 1) / kItems + 1, (number - 1) % kItems + 1, number);
}

void GuiPool::Construct(Engine::Ref<Scene> scene) {
    m_Pools.clear();
    Engine::Ref<SceneInstaller> installer = scene->installer();
    Engine::Ref<Engine::Container> container = installer ? installer->GetContainer() : Engine::Ref<Engine::Container>();
    for (size_t i = 0; i < pools.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        Engine::Ref<BasicGuiPool>& pool = pools[i];
        // The result is written back into the list, so OnDestroy disposes the pool that was really
        // used.
        if (pool) pool = ElementPool(pool);
        if (!pool) {
            Engine::Log::Error("GuiPool null pool at {}", PositionText(number));
            continue;
        }
        // Must come before the prefab is read: the check, the holder's name and the map key all
        // depend on it.
        pool->UseElementOfTemplate();
        if (!pool->prefab()) {
            Engine::Log::Error("GuiPool null prefab in pool at {}", PositionText(number));
            continue;
        }
        const Engine::Component& prefab = *pool->prefab();
        const std::string typeName = Engine::Types::Of(typeid(prefab)).fullName;
        Engine::Ref<Engine::GameObject> holder =
            Engine::GameObject::Create(fmt::format("{} Pool", typeName), &transform());
        holder->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
        // Unrotated in the world, whatever the menu's own turn: elements leave it keeping their world pose.
        holder->transform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
        holder->transform().SetLocalPosition(Engine::Vector3(0, 0, 0));
        pool->Init(&holder->transform(), container);
        // The first pool of a class wins; a later one is logged and stays in the list, but no rent
        // reaches it.
        if (!m_Pools.emplace(ConcreteType(prefab), pool).second)
            Engine::Log::Error("GuiPool already contains type: {}", typeName);
    }
}

Engine::Ref<BasicGuiPool> GuiPool::ElementPool(const Engine::Ref<BasicGuiPool>& pool) {
    // A template named by its path gives its object's first component, the transform: the element is the first
    // other component of the template's root.
    const Engine::Ref<Engine::Component>& prefab = pool->prefab();
    // A pool without a template, or whose template is already an element, is kept as it is.
    if (!prefab || !prefab.Is<Engine::Transform>()) return pool;
    for (const Engine::Ref<Engine::Component>& component : prefab->gameObject().components()) {
        if (!component || component.Is<Engine::Transform>() || component.Is<Engine::RectTransform>()) continue;
        auto element = Engine::New<BasicGuiPool>(component);
        element->poolName = pool->poolName;
        element->preloadCount = pool->preloadCount;
        element->limitedSize = pool->limitedSize;
        element->maximalPoolSize = pool->maximalPoolSize;
        return element;
    }
    return pool;
}

// The match is exact: asking for a base class of a pooled element finds nothing.
BasicGuiPool* GuiPool::Find(const std::type_info& type) {
    auto found = m_Pools.find(type);
    if (found != m_Pools.end()) return found->second.get();
    Engine::Log::Error("GuiPool doesn't contain type: {}", Engine::Types::Of(type).fullName);
    return nullptr;
}

void GuiPool::Return(const Engine::Ref<Engine::Component>& element) {
    if (!element) return;
    auto found = m_Pools.find(ConcreteType(*element));
    if (found != m_Pools.end()) found->second->Return(element);
}

void GuiPool::OnDestroy() {
    // The list also reaches pools that the map refused as duplicates.
    for (const Engine::Ref<BasicGuiPool>& pool : pools)
        if (pool) pool->Dispose();
    for (const auto& [type, pool] : m_Pools)
        if (pool) pool->Dispose();
}

}  // namespace Tarnwick::Core
