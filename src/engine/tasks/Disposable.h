/*
 * Wraps a function so that it runs at most once, by hand or on destruction; moving hands that duty
 * on and leaves the source empty.
 */
#pragma once
#include <functional>
#include <utility>

namespace Engine {

/// Undoes a subscription, or anything else, when disposed or destroyed; disposing twice does nothing.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : m_Dispose(std::move(dispose)) {}
    // A plain move may leave a std::function in an unspecified state; the exchange makes sure it
    // is empty.
    Disposable(Disposable&& other) noexcept : m_Dispose(std::exchange(other.m_Dispose, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            m_Dispose = std::exchange(other.m_Dispose, nullptr);
        }
        return *this;
    }
    ~Disposable() { Dispose(); }

    void Dispose() {
        // Emptied before the call, so a nested Dispose finds nothing to run.
        if (auto dispose = std::exchange(m_Dispose, nullptr)) dispose();
    }
    bool IsDisposed() const noexcept { return !m_Dispose; }

private:
    std::function<void()> m_Dispose;
};

}  // namespace Engine
