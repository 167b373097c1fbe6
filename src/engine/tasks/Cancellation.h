#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace detail {
struct CancellationState;
}

/// Undoes a callback registered on a token; disposing or destroying it unregisters. Once it returns, the
/// callback is not running and will not run.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::shared_ptr<detail::CancellationState> state, uint64_t id)
        : m_State(std::move(state)), m_Id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> m_State;
    uint64_t m_Id = 0;
};

/// Tells a piece of work that it should stop. An empty token never cancels. Tokens may be read and
/// cancelled from any thread; callbacks run on the thread that cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : m_State(std::move(state)) {}

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return m_State != nullptr; }
    /// Throws `TaskCanceled` once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    /// Runs `callback` when cancellation is requested, at once when it already was.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancellationState> m_State;
};

/// Owns the cancellation of its tokens. A linked source is cancelled with any of its parents as well.
class CancellationSource {
public:
    CancellationSource();
    static CancellationSource Linked(const std::vector<CancellationToken>& parents);

    CancellationToken Token() const { return CancellationToken(m_State); }
    bool IsCancellationRequested() const;
    /// Runs the callbacks, in registration order, the first time only.
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> m_State;
};

}  // namespace Engine
