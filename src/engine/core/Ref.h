#pragma once
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

/// Thrown when an empty or destroyed reference is used. The frame loop logs it and goes on.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const char* typeName);

namespace detail {
template <class T>
Object* CountedBase(T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return p;
    else
        return p ? dynamic_cast<Object*>(p) : nullptr;
}
}  // namespace detail

/// Shares ownership of an Object. T may also be an interface that an Object implements. Reads as false
/// when empty or when its object has been destroyed; dereferencing it then throws `NullReferenceError`.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) : m_Ptr(p), m_Base(detail::CountedBase(p)) {
        if (m_Ptr && !m_Base) ThrowNullReference("a class that is no Object");
        if (m_Base) m_Base->Retain();
    }
    Ref(const Ref& other) noexcept : m_Ptr(other.m_Ptr), m_Base(other.m_Base) {
        if (m_Base) m_Base->Retain();
    }
    Ref(Ref&& other) noexcept
        : m_Ptr(std::exchange(other.m_Ptr, nullptr)), m_Base(std::exchange(other.m_Base, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) noexcept : m_Ptr(other.m_Ptr), m_Base(other.m_Base) {
        if (m_Base) m_Base->Retain();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(Ref<U>&& other) noexcept
        : m_Ptr(std::exchange(other.m_Ptr, nullptr)), m_Base(std::exchange(other.m_Base, nullptr)) {}
    ~Ref() {
        if (m_Base) m_Base->Release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_Ptr, other.m_Ptr);
        std::swap(m_Base, other.m_Base);
        return *this;
    }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const noexcept { return m_Base && m_Base->IsAlive(); }

    /// The raw pointer, even to a destroyed object; never keep it past the call.
    T* get() const noexcept { return m_Ptr; }
    Object* object() const noexcept { return m_Base; }
    void Reset() noexcept { *this = Ref(); }

    /// A reference to the same object as another class or interface, empty when it is not one or has gone.
    template <class U>
    Ref<U> As() const {
        if (!*this) return {};
        if constexpr (std::is_base_of_v<U, T>)
            return Ref<U>(m_Ptr);
        else
            return Ref<U>(m_Base ? dynamic_cast<U*>(m_Base) : nullptr);
    }
    template <class U>
    bool Is() const noexcept {
        return m_Base && dynamic_cast<const U*>(m_Base) != nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return m_Base == other.m_Base;
    }
    bool operator==(std::nullptr_t) const noexcept { return !*this; }

private:
    template <class>
    friend class Ref;

    T& Checked() const {
        if (!*this) ThrowNullReference(typeid(T).name());
        return *m_Ptr;
    }

    T* m_Ptr = nullptr;
    Object* m_Base = nullptr;
};

/// Creates a plain object and shares it.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Observes an object without keeping it alive, for back pointers. Main loop only.
template <class T>
class Weak {
public:
    Weak() noexcept = default;
    Weak(std::nullptr_t) noexcept {}
    Weak(const Ref<T>& ref) : Weak(ref.get()) {}
    Weak(T* p) : m_Ptr(p) {
        if (Object* base = detail::CountedBase(p)) {
            m_Block = base->GetWeakBlock();
            m_Block->Retain();
        }
    }
    Weak(const Weak& other) noexcept : m_Ptr(other.m_Ptr), m_Block(other.m_Block) {
        if (m_Block) m_Block->Retain();
    }
    Weak& operator=(Weak other) noexcept {
        std::swap(m_Ptr, other.m_Ptr);
        std::swap(m_Block, other.m_Block);
        return *this;
    }
    ~Weak() {
        if (m_Block) m_Block->Release();
    }

    /// A strong reference, empty when the object is gone or destroyed.
    Ref<T> Lock() const {
        if (!Alive()) return {};
        return Ref<T>(m_Ptr);
    }
    bool Alive() const noexcept { return m_Block && m_Block->target && m_Block->target->IsAlive(); }
    explicit operator bool() const noexcept { return Alive(); }
    /// True for the same object, even after it has gone.
    bool SameAs(const void* p) const noexcept { return m_Ptr == p; }
    T* get() const noexcept { return Alive() ? m_Ptr : nullptr; }

private:
    T* m_Ptr = nullptr;
    detail::WeakBlock* m_Block = nullptr;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.object()); }
};
