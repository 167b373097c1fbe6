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
/// parent and only then activates it. The scene's windows have it injected.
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

    /// "PAGE: p NUMBER: n (TOTAL: t)" for the entry numbered from 1.
    static std::string PositionText(int number);

    std::vector<Engine::Ref<BasicGuiPool>> pools;

private:
    void OnDestroy() override;
    BasicGuiPool* Find(const std::type_info& type);

    std::unordered_map<std::type_index, Engine::Ref<BasicGuiPool>> m_Pools;
};

}  // namespace Tarnwick::Core
