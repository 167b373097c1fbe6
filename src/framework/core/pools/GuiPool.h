#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "framework/core/scenes/IInjectable.h"
#include "framework/core/scenes/Scene.h"

namespace Tarnwick::Core {

/// A scene's pools of UI elements, one per element class: `Rent<HeroRow>(list)` hands out an element under its new
/// parent and only then activates it. Its scene's installer binds it, so that windows and rented elements receive it.
class GuiPool : public Engine::Component, public IInjectable {
public:
    static void Describe(Engine::Type<GuiPool>& type) {
        type.Name("Tarnwick::Core::GuiPool")
            .Base<Engine::Component>()
            .Interface<IInjectable>()
            .Field("pools", &GuiPool::pools);
    }
    /// Entries per page of the configuration list; only the error texts use it.
    static constexpr int kItems = 6;

    void Construct(Engine::Ref<Scene> scene);

    template <class T>
    Engine::Ref<T> Rent(Engine::Transform* instantiateUnderParent) {
        BasicGuiPool* pool = Find(typeid(T));
        if (!pool) return {};
        Engine::Ref<T> element = pool->Rent().template As<T>();
        if (!element) {
            Engine::Log::Error("GuiPool item was not rented: {}", Engine::TypeOf<T>().fullName);
            return {};
        }
        if (instantiateUnderParent) element->transform().SetParent(instantiateUnderParent, true);
        element->gameObject().SetActive(true);
        return element;
    }
    template <class T>
    Engine::Ref<T> GetPrefab() {
        BasicGuiPool* pool = Find(typeid(T));
        return pool ? pool->prefab().template As<T>() : Engine::Ref<T>();
    }
    /// Back to the pool of its class; an element of a class without a pool is ignored.
    void Return(const Engine::Ref<Engine::Component>& element);
    /// A pooled grid's item leaving the view: its element of the first of the classes `T...` that it carries is told
    /// (`BeforeHide`, where that class has one) and goes back to its pool. An item with none of them is left alone.
    template <class... T>
    void ReturnItem(const Engine::Ref<Engine::GameObject>& item) {
        static_assert(sizeof...(T) > 0, "name the element classes the item may carry");
        if (item) (ReturnElement(item->GetComponent<T>()) || ...);
    }
    /// An element the caller holds leaves the same way; the handle is left empty.
    template <class T>
    void ReturnItem(Engine::Ref<T>& element) {
        ReturnElement(std::exchange(element, {}));
    }
    /// Every element of a list leaves the same way, first to last; the list is left empty.
    template <class T>
    void ReturnItems(std::vector<Engine::Ref<T>>& elements) {
        for (const Engine::Ref<T>& element : std::exchange(elements, {})) ReturnElement(element);
    }

    /// "PAGE: p NUMBER: n (TOTAL: t)" for the entry numbered from 1.
    static std::string PositionText(int number);

    std::vector<Engine::Ref<BasicGuiPool>> pools;

private:
    template <class T>
    bool ReturnElement(const Engine::Ref<T>& element) {
        if (!element) return false;
        if constexpr (requires(T& hidden) { hidden.BeforeHide(); }) element->BeforeHide();
        Return(element.template As<Engine::Component>());
        return true;
    }
    void OnDestroy() override;
    BasicGuiPool* Find(const std::type_info& type);
    static Engine::Ref<BasicGuiPool> ElementPool(const Engine::Ref<BasicGuiPool>& pool);

    std::unordered_map<std::type_index, Engine::Ref<BasicGuiPool>> m_Pools;
};

}  // namespace Tarnwick::Core
