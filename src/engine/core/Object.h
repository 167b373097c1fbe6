#pragma once
#include <atomic>
#include <cstdint>

namespace Engine {

class TypeInfo;
namespace detail {
struct WeakBlock;
}

/// Root of every class the engine manages: counted by `Ref`, observed by `Weak`, and described for look-up by name.
/// A scene object is destroyed explicitly; references to it then read as empty. At the end of its frame it is
/// hollowed: its destructor runs, so it lets go of all it holds, and a bare husk keeps its memory until the last
/// reference goes.
class Object {
public:
    Object() noexcept;
    Object(const Object&) noexcept : Object() {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    /// The registered type of this object's class; an unregistered class gets a bare entry of its own.
    const TypeInfo& GetType() const;
    /// False once the object has been destroyed.
    bool IsAlive() const noexcept { return !m_Destroyed; }

    void Retain() const noexcept { m_Count.fetch_add(1, std::memory_order_relaxed); }
    void Release() const noexcept {
        if (m_Count.fetch_sub(1, std::memory_order_acq_rel) == 1) Free();
    }
    int32_t ReferenceCount() const noexcept { return m_Count.load(std::memory_order_relaxed); }
    detail::WeakBlock* GetWeakBlock() const;

    /// The number of Objects alive in the process; scene tests compare it before and after.
    static int64_t LiveCount() noexcept;

    /// Runs the destructor of a destroyed object that references still point at, and leaves in its place a husk
    /// that reads as destroyed. The caller holds a reference. Main loop only.
    void Hollow() noexcept;
    bool IsHollow() const noexcept { return m_Block != nullptr; }

protected:
    /// Makes every reference read as empty from now on. Scene objects call it when they are destroyed.
    void MarkDestroyed() noexcept { m_Destroyed = true; }

private:
    struct HuskTag {};
    Object(HuskTag, int32_t count, void* block) noexcept;
    void Free() const noexcept;

    mutable detail::WeakBlock* m_Weak = nullptr;
    mutable const TypeInfo* m_Type = nullptr;
    // A husk's whole allocation, where its object was made; empty for an object in use.
    void* m_Block = nullptr;
    mutable std::atomic<int32_t> m_Count{0};
    bool m_Destroyed = false;
};

namespace detail {
/// Outlives its object so that weak handles can tell it has gone.
struct WeakBlock {
    std::atomic<int32_t> count{1};
    Object* target = nullptr;
    void Retain() noexcept { count.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept {
        if (count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
};
}  // namespace detail

}  // namespace Engine
