#include "engine/core/Object.h"

#include "engine/core/ObjectCensus.h"
#include "engine/core/Type.h"

namespace Engine {

namespace {
std::atomic<int64_t> g_LiveObjects{0};
}

Object::Object() noexcept {
    g_LiveObjects.fetch_add(1, std::memory_order_relaxed);
    if (ObjectCensus::IsCounting()) ObjectCensus::Born(this);
}

Object::~Object() {
    g_LiveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (ObjectCensus::IsCounting()) ObjectCensus::Died(this);
    if (m_Weak) {
        m_Weak->target = nullptr;
        m_Weak->Release();
    }
}

const TypeInfo& Object::GetType() const {
    if (!m_Type) m_Type = &Types::Of(typeid(*this));
    return *m_Type;
}

detail::WeakBlock* Object::GetWeakBlock() const {
    if (!m_Weak) {
        m_Weak = new detail::WeakBlock;
        m_Weak->target = const_cast<Object*>(this);
    }
    return m_Weak;
}

int64_t Object::LiveCount() noexcept { return g_LiveObjects.load(std::memory_order_relaxed); }

}  // namespace Engine
