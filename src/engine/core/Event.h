/*
 * Keeps handlers in the order they were added and calls them in that order. Removal only marks a
 * handler; marked ones are erased once no Raise is running, so the indices a running Raise walks
 * by stay valid. Method handlers are found again by owner and method bytes, plain functions by
 * owner alone.
 */
#pragma once
#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace Engine {

/// A list of handlers, each named by its owner and, for methods, the method, so it can be removed again.
/// Raising calls the handlers present when it started; one removed meanwhile, or whose owner was destroyed,
/// is skipped. Raising allocates nothing.
template <class... Args>
class Event {
public:
    template <class O>
    void Add(O* owner, void (O::*method)(Args...)) {
        Handler handler = MakeHandler(owner);
        handler.method = KeyOf(method);
        handler.call = [owner, method](Args... args) { (owner->*method)(args...); };
        m_Handlers.push_back(std::move(handler));
    }
    /// A handler without a method name; `RemoveAll(owner)` removes it.
    template <class O, class F>
        requires std::is_invocable_v<F, Args...>
    void Add(O* owner, F&& function) {
        Handler handler = MakeHandler(owner);
        handler.call = std::forward<F>(function);
        m_Handlers.push_back(std::move(handler));
    }
    template <class O>
    void Remove(O* owner, void (O::*method)(Args...)) {
        auto key = KeyOf(method);
        // Only the first live match goes, so a method added twice must be removed twice.
        for (Handler& handler : m_Handlers)
            if (!handler.removed && handler.owner == owner && handler.method == key) {
                handler.removed = true;
                break;
            }
        CompactUnlessRaising();
    }
    void RemoveAll(const void* owner) {
        for (Handler& handler : m_Handlers)
            if (handler.owner == owner) handler.removed = true;
        CompactUnlessRaising();
    }
    void Clear() {
        for (Handler& handler : m_Handlers) handler.removed = true;
        CompactUnlessRaising();
    }

    void Raise(Args... args) {
        // Handlers added during the raise land past this count and wait for the next one.
        const size_t count = m_Handlers.size();
        ++m_Raising;
        // Runs on an exception too, so the depth stays right. With a nested Raise, the inner one
        // brings the depth from 2 to 1 and erases nothing; the outer one brings it to 0 and
        // compacts.
        struct Finish {
            Event& event;
            ~Finish() {
                if (--event.m_Raising == 0) event.Compact();
            }
        } finish{*this};
        for (size_t i = 0; i < count; ++i) {
            Handler& handler = m_Handlers[i];
            if (handler.removed) continue;
            if (handler.guarded && !handler.guard.Alive()) {
                handler.removed = true;
                continue;
            }
            // Adding a handler can make the vector reallocate, so `handler` must not be used once
            // the call has started.
            auto call = handler.call;  // the handler may remove itself, or add others, while it runs
            call(args...);
        }
    }

    size_t Count() const {
        size_t live = 0;
        // Marked handlers can still be in the list during a raise, so its size would count too
        // many.
        for (const Handler& handler : m_Handlers) live += !handler.removed;
        return live;
    }
    bool Empty() const { return Count() == 0; }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    struct Handler {
        const void* owner = nullptr;
        Weak<Object> guard;
        bool guarded = false;
        bool removed = false;
        MethodKey method{};
        std::function<void(Args...)> call;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        // Zero-filled, so the bytes a smaller method pointer leaves unused compare equal.
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class O>
    static Handler MakeHandler(O* owner) {
        Handler handler;
        handler.owner = owner;
        // Other owners have no guard, so their method handlers must be removed before the owner is
        // destroyed.
        if constexpr (std::is_base_of_v<Object, O>) {
            handler.guard = Weak<Object>(static_cast<Object*>(owner));
            handler.guarded = true;
        }
        return handler;
    }
    void CompactUnlessRaising() {
        if (m_Raising == 0) Compact();
    }
    void Compact() {
        std::erase_if(m_Handlers, [](const Handler& handler) { return handler.removed; });
    }

    std::vector<Handler> m_Handlers;
    int m_Raising = 0;
};

}  // namespace Engine
