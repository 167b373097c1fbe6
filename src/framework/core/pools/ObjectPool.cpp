#include "framework/core/pools/ObjectPool.h"

#include <limits>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

void ObjectPool::BeforeRent(Engine::Component& instance) { instance.gameObject().SetActive(true); }
void ObjectPool::BeforeReturn(Engine::Component& instance) { instance.gameObject().SetActive(false); }

Engine::Ref<Engine::Component> ObjectPool::RentCommon() {
    Engine::Ref<Engine::Component> instance;
    if (m_Idle.empty()) {
        instance = CreateInstance();
    } else {
        instance = std::move(m_Idle.front());
        m_Idle.pop_front();
    }
    if (instance) BeforeRent(*instance);
    return instance;
}

void ObjectPool::ReturnCommon(const Engine::Ref<Engine::Component>& instance) {
    if (!instance) throw std::invalid_argument("a pool cannot take back a missing instance");
    if (m_Idle.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max() - 1))
        throw std::length_error("Reached Max PoolSize");
    BeforeReturn(*instance);
    m_Idle.push_back(instance);
}

}  // namespace Tarnwick::Core
