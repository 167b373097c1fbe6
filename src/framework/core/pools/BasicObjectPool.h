#pragma once
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/ObjectPool.h"

namespace Tarnwick::Core {

/// A pool of copies of a template component, configured in its owner's data: how many to make ahead (one a frame)
/// and, when limited, how many may be out at once. Preloads that are still to come count against the limit.
class BasicObjectPool : public ObjectPool {
public:
    static void Describe(Engine::Type<BasicObjectPool>& type) {
        type.Name("Tarnwick::Core::BasicObjectPool")
            .Base<ObjectPool>()
            .Field("poolName", &BasicObjectPool::poolName)
            .Field("preloadCount", &BasicObjectPool::preloadCount)
            .Field("limitedSize", &BasicObjectPool::limitedSize)
            .Field("maximalPoolSize", &BasicObjectPool::maximalPoolSize)
            .Field("prefab", &BasicObjectPool::m_Prefab);
    }
    /// Instances made per frame while a pool preloads; a game may raise it once, before any pool preloads.
    static inline int preloadSpeed = 1;

    BasicObjectPool() = default;
    explicit BasicObjectPool(Engine::Ref<Engine::Component> prefab) : m_Prefab(std::move(prefab)) {}

    /// Prepares the pool and starts preloading; the owner calls it once before use.
    virtual void Init(Engine::Transform* parent, Engine::Ref<Engine::Container> container);
    /// Nothing when the limit is reached.
    Engine::Ref<Engine::Component> Rent() override;
    void Return(const Engine::Ref<Engine::Component>& instance) override;
    virtual void ReturnAndSetCommonParent(const Engine::Ref<Engine::Component>& instance);
    /// Makes one more idle instance, for an owner that preloads at its own pace.
    void AddIdleInstance();
    /// Stops a running preload; what it made so far stays idle.
    void CancelActivePreloadTask();
    void Dispose() override;

    const Engine::Ref<Engine::Component>& prefab() const { return m_Prefab; }
    /// A template given by its file stands for its element, the first component beside its transform and rectangle:
    /// pools are kept by the element's class, and the element is what each copy hands out and is told of its pool.
    void UseElementOfTemplate();
    /// The instances it has made that still exist.
    std::vector<Engine::Ref<Engine::Component>> instances() const;
    int activeObjects() const { return m_ActiveObjects; }
    bool preloading() const { return m_PreloadAsyncTask && !m_PreloadAsyncTask.IsDone(); }

    std::string poolName;
    int preloadCount = 0;
    bool limitedSize = false;
    int maximalPoolSize = 0;

protected:
    Engine::Ref<Engine::Component> CreateInstance() override;
    /// A copy of the template's object under the pool's parent, still inactive.
    virtual Engine::Ref<Engine::GameObject> CopyTemplate();
    Engine::Transform* parent() const { return m_Parent.get(); }
    void SetParentTransform(Engine::Transform* parent) { m_Parent = Engine::Weak<Engine::Transform>(parent); }
    const Engine::Ref<Engine::Container>& container() const { return m_Container; }

    Engine::Ref<Engine::Component> m_Prefab;

private:
    Engine::Task<> Preload(int count);

    std::vector<Engine::Weak<Engine::Component>> m_CreatedInstances;
    Engine::Ref<Engine::Container> m_Container;
    Engine::Weak<Engine::Transform> m_Parent;
    int m_ActiveObjects = 0;
    Engine::Task<> m_PreloadAsyncTask;
};

/// Copies made through the scene's container, so their components are injected.
class ContainerPool : public BasicObjectPool {
public:
    static void Describe(Engine::Type<ContainerPool>& type) {
        type.Name("Tarnwick::Core::ContainerPool").Base<BasicObjectPool>();
    }
    using BasicObjectPool::BasicObjectPool;

protected:
    Engine::Ref<Engine::GameObject> CopyTemplate() override;
};

/// The element pool of `GuiPool`: the UI activates an element only after giving it its new parent.
class BasicGuiPool : public ContainerPool {
public:
    static void Describe(Engine::Type<BasicGuiPool>& type) {
        type.Name("Tarnwick::Core::BasicGuiPool").Base<ContainerPool>();
    }
    using ContainerPool::ContainerPool;

protected:
    void BeforeRent(Engine::Component& /*instance*/) override {}
};

/// Instances stay active and are parked at a hiding place instead of being deactivated.
class HideObjectPool : public BasicObjectPool {
public:
    static void Describe(Engine::Type<HideObjectPool>& type) {
        type.Name("Tarnwick::Core::HideObjectPool")
            .Base<BasicObjectPool>()
            .Field("hidePosition", &HideObjectPool::hidePosition);
    }
    using BasicObjectPool::BasicObjectPool;

    /// Chosen ahead of `Init`, which then keeps it.
    void SetParent(Engine::Transform* parent) {
        SetParentTransform(parent);
        m_ParentChosen = parent != nullptr;
    }
    void Init(Engine::Transform* parent, Engine::Ref<Engine::Container> container) override;

    Engine::Vector3 hidePosition{};

protected:
    Engine::Ref<Engine::GameObject> CopyTemplate() override;
    void BeforeRent(Engine::Component& /*instance*/) override {}
    void BeforeReturn(Engine::Component& instance) override;

private:
    bool m_ParentChosen = false;
};

}  // namespace Tarnwick::Core
