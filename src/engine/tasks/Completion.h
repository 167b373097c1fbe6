#pragma once
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/tasks/Task.h"

namespace Engine {

/// Thrown when a one-shot completion is completed a second time.
class CompletionError : public std::logic_error {
public:
    CompletionError() : std::logic_error("the completion has already been completed") {}
};

/// How a completion resumes its waiters: inside the call that completes it, or in the next frame's
/// FramePhase::Routines, after the completing code has finished.
enum class CompletionOptions : uint8_t { ResumeInline, ResumeNextFrame };

/// A task that its owner completes by hand, once: with a value, a fault, or cancellation. Any number of
/// awaiters, before or after it ends, see the same outcome. Copies share one completion. Main loop only.
template <class T = void>
class Completion {
public:
    using Options = CompletionOptions;

    explicit Completion(Options options = Options::ResumeInline) : m_Core(New<detail::TaskCore<T>>()) {
        m_Core->SetResumeNextFrame(options == Options::ResumeNextFrame);
    }

    Task<T> task() const { return Task<T>(m_Core); }
    bool IsDone() const { return m_Core->IsDone(); }

    /// Throws `CompletionError` when it has already ended.
    template <class... V>
    void Complete(V&&... value) {
        if (!TryComplete(std::forward<V>(value)...)) throw CompletionError();
    }
    template <class... V>
    bool TryComplete(V&&... value) {
        return m_Core->SetResult(std::forward<V>(value)...);
    }
    void Fail(std::exception_ptr error) {
        if (!TryFail(std::move(error))) throw CompletionError();
    }
    bool TryFail(std::exception_ptr error) { return m_Core->EndFaulted(std::move(error)); }
    void Cancel() {
        if (!TryCancel()) throw CompletionError();
    }
    bool TryCancel() { return m_Core->EndCanceled(); }

private:
    Ref<detail::TaskCore<T>> m_Core;
};

}  // namespace Engine
