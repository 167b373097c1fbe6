#include "engine/core/Object.h"

#include <new>

#include "engine/core/ObjectCensus.h"
#include "engine/core/Type.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVO_ASAN 1
#endif
#endif
#if defined(KELVO_ASAN)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace {
std::atomic<int64_t> g_LiveObjects{0};

// The object whose destructor Hollow runs, and the references left to it when that destructor is through: its
// members may have let go of references to it on the way.
struct Hollowing {
    const Object* object = nullptr;
    int32_t count = 0;
};
Hollowing g_Hollowing;

// Under the address sanitizer the hollowed rest of the allocation is poisoned, so that a read of a member of a
// hollowed object shows as an error.
void PoisonAround(const void* block, const Object* husk, bool poison) {
#if defined(KELVO_ASAN)
    const size_t size = __sanitizer_get_allocated_size(block);
    if (poison) {
        __asan_poison_memory_region(block, size);
        __asan_unpoison_memory_region(husk, sizeof(Object));
    } else {
        __asan_unpoison_memory_region(block, size);
    }
#else
    (void)block, (void)husk, (void)poison;
#endif
}
}  // namespace

Object::Object() noexcept {
    g_LiveObjects.fetch_add(1, std::memory_order_relaxed);
    if (ObjectCensus::IsCounting()) ObjectCensus::Born(this);
}

Object::Object(HuskTag, int32_t count, void* block) noexcept : m_Block(block), m_Count(count), m_Destroyed(true) {}

Object::~Object() {
    if (g_Hollowing.object == this) g_Hollowing.count = m_Count.load(std::memory_order_relaxed);
    if (m_Weak) {
        m_Weak->target = nullptr;
        m_Weak->Release();
    }
    // A husk was never counted as alive.
    if (m_Block) return;
    g_LiveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (ObjectCensus::IsCounting()) ObjectCensus::Died(this);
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

void Object::Hollow() noexcept {
    if (!m_Destroyed || m_Block) return;
    Object* self = this;
    void* block = dynamic_cast<void*>(self);
    g_Hollowing = {self, 0};
    self->~Object();
    const int32_t count = g_Hollowing.count;
    g_Hollowing = {};
    new (self) Object(HuskTag{}, count, block);
    PoisonAround(block, self, true);
}

void Object::Free() const noexcept {
    if (!m_Block) {
        delete this;
        return;
    }
    void* block = m_Block;
    PoisonAround(block, this, false);
    this->~Object();
    ::operator delete(block);
}

int64_t Object::LiveCount() noexcept { return g_LiveObjects.load(std::memory_order_relaxed); }

}  // namespace Engine
