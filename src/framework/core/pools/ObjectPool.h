#pragma once
#include <deque>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Core {

/// The contract every component pool shares: idle instances wait in first-in, first-out order; renting takes the
/// oldest or makes a new one, returning queues it again. Each kind chooses how it makes an instance and what it does
/// to one before a rent and before a return (by default: activate, deactivate).
class ObjectPool : public Engine::Object {
public:
    static void Describe(Engine::Type<ObjectPool>& type) { type.Name("Tarnwick::Core::ObjectPool"); }

    virtual Engine::Ref<Engine::Component> Rent() { return RentCommon(); }
    /// Throws for a missing instance. The pool does not check where the instance came from.
    virtual void Return(const Engine::Ref<Engine::Component>& instance) { ReturnCommon(instance); }
    size_t idleCount() const { return m_Idle.size(); }
    /// Lets go of every instance, when the pool's owner goes with its scene. Pooled instances know their pool, so
    /// until then the two keep each other alive.
    virtual void Dispose() { m_Idle.clear(); }

protected:
    virtual Engine::Ref<Engine::Component> CreateInstance() = 0;
    virtual void BeforeRent(Engine::Component& instance);
    virtual void BeforeReturn(Engine::Component& instance);

    Engine::Ref<Engine::Component> RentCommon();
    void ReturnCommon(const Engine::Ref<Engine::Component>& instance);

private:
    std::deque<Engine::Ref<Engine::Component>> m_Idle;
};

/// A pooled component that wants to know the pool that made it, so that it can give itself back.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual Engine::Ref<ObjectPool> pool() const = 0;
    virtual void SetPool(const Engine::Ref<ObjectPool>& pool) = 0;
};

}  // namespace Tarnwick::Core
