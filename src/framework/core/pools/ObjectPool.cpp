/*
 * Moves instances between the idle queue and their users: renting takes from the front, returning
 * adds at the back, and the two hooks change an instance on its way out and in.
 */
#include "framework/core/pools/ObjectPool.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

void ObjectPool::BeforeRent(Engine::Component& instance) { instance.gameObject().SetActive(true); }
void ObjectPool::BeforeReturn(Engine::Component& instance) { instance.gameObject().SetActive(false); }

Engine::Ref<Engine::Component> ObjectPool::RentCommon() {
    Engine::Ref<Engine::Component> instance;
    // Entries that no longer yield an instance are dropped on the way to the oldest usable one.
    while (!instance && !m_Idle.empty()) {
        instance = m_Idle.front().Lock();
        m_Idle.pop_front();
    }
    if (!instance) instance = CreateInstance();
    // CreateInstance may give nothing; the caller then gets an empty reference and the hook is
    // skipped.
    if (instance) BeforeRent(*instance);
    return instance;
}

size_t ObjectPool::idleCount() const {
    return static_cast<size_t>(std::count_if(m_Idle.begin(), m_Idle.end(),
                                             [](const Engine::Weak<Engine::Component>& idle) { return idle.Alive(); }));
}

void ObjectPool::ReturnCommon(const Engine::Ref<Engine::Component>& instance) {
    if (!instance) throw std::invalid_argument("a pool cannot take back a missing instance");
    if (m_Idle.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max() - 1))
        throw std::length_error("Reached Max PoolSize");
    BeforeReturn(*instance);
    // Duplicates are not detected: an instance returned twice would be handed to two users.
    m_Idle.emplace_back(instance);
}

}  // namespace Tarnwick::Core
