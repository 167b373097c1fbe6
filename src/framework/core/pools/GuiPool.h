#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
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
    /// A pooled grid's item leaving the view: its element `T` is told (`BeforeHide`) and goes back to its pool.
    /// An item without a `T` is left alone.
    template <class T>
    void ReturnItem(const Engine::Ref<Engine::GameObject>& item) {
        auto element = item ? item->GetComponent<T>() : nullptr;
        if (!element) return;
        element->BeforeHide();
        Return(element.template As<Engine::Component>());
    }

    /// "PAGE: p NUMBER: n (TOTAL: t)" for the entry numbered from 1.
    static std::string PositionText(int number);

    std::vector<Engine::Ref<BasicGuiPool>> pools;

private:
    void OnDestroy() override;
    BasicGuiPool* Find(const std::type_info& type);
    static Engine::Ref<BasicGuiPool> ElementPool(const Engine::Ref<BasicGuiPool>& pool);

    std::unordered_map<std::type_index, Engine::Ref<BasicGuiPool>> m_Pools;
};

}  // namespace Tarnwick::Core
