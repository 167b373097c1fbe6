/*
 * Carries a stop request from a source to the callbacks registered through its tokens. Sources,
 * tokens and registrations share one state, whose mutex puts registering, unregistering and
 * cancelling in order. The flag in it goes from false to true once and is never reset, and it can
 * be read without the mutex.
 */
#include "engine/tasks/Cancellation.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/tasks/TaskCanceled.h"

namespace Engine {

namespace detail {
/// Callbacks run under the state's lock, so that unregistering waits for a running callback to end.
/// The lock is recursive because a callback may register or unregister on the same token.
struct CancellationState {
    std::recursive_mutex mutex;
    std::atomic<bool> canceled{false};
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    uint64_t nextId = 1;
    std::vector<CancellationRegistration> parents;

    uint64_t Add(std::function<void()> callback) {
        std::lock_guard lock(mutex);
        callbacks.emplace_back(nextId, std::move(callback));
        return nextId++;
    }
    void Remove(uint64_t id) {
        std::lock_guard lock(mutex);
        std::erase_if(callbacks, [id](const auto& entry) { return entry.first == id; });
    }
    void Cancel() {
        std::lock_guard lock(mutex);
        // The exchange lets one call through; a later or nested call finds true and leaves without
        // running anything.
        if (canceled.exchange(true)) return;
        // Callbacks registered by a callback see the flag and run at once instead.
        auto pending = std::move(callbacks);
        callbacks.clear();
        for (auto& entry : pending) entry.second();
    }
};
}  // namespace detail

// The moved-from registration is left with a null state, so its destructor unregisters nothing,
// though its id stays behind.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : m_State(std::move(other.m_State)), m_Id(other.m_Id) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        m_State = std::move(other.m_State);
        m_Id = other.m_Id;
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    // Moving the state out first makes a second call find null and do nothing.
    if (auto state = std::move(m_State)) state->Remove(m_Id);
}

bool CancellationToken::IsCancellationRequested() const { return m_State && m_State->canceled.load(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!m_State) return {};
    {
        // The flag is tested and the callback added under one lock, so a cancel cannot fall
        // between the two and miss the callback.
        std::lock_guard lock(m_State->mutex);
        if (!m_State->canceled) return CancellationRegistration(m_State, m_State->Add(std::move(callback)));
    }
    // Already cancelled: the callback runs on the calling thread after the lock is released, and
    // the empty registration has nothing to undo.
    callback();
    return {};
}

CancellationSource::CancellationSource() : m_State(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::Linked(const std::vector<CancellationToken>& parents) {
    CancellationSource source;
    // The parent's callback holds the new state weakly. A strong pointer would close a cycle, as
    // that state keeps the registrations and they keep the parent's state.
    std::weak_ptr<detail::CancellationState> weak = source.m_State;
    for (const CancellationToken& parent : parents) {
        auto registration = parent.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
        // Kept in the state, so the links to the parents last as long as it does. A parent that is
        // already cancelled has cancelled the source by now and returns an empty registration.
        source.m_State->parents.push_back(std::move(registration));
    }
    return source;
}

bool CancellationSource::IsCancellationRequested() const { return m_State->canceled.load(); }

void CancellationSource::Cancel() { m_State->Cancel(); }

}  // namespace Engine
