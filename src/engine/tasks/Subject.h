#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <vector>

#include "engine/tasks/Completion.h"
#include "engine/tasks/Observable.h"

namespace Engine {

namespace detail {

/// The observers of a subject, and the values it replays to new ones. A value goes to the observers
/// present when it was sent, but never to one disposed meanwhile.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    explicit SubjectCore(size_t replay) : m_ReplayLimit(replay) {}

    Disposable Add(Observer<T> observer) {
        for (const T& value : std::vector<T>(m_Replay.begin(), m_Replay.end())) observer.OnNext(value);
        if (m_Ended) {
            if (m_Error)
                observer.OnError(m_Error);
            else
                observer.OnCompleted();
            return {};
        }
        auto entry = std::make_shared<Entry>(Entry{std::move(observer)});
        m_Entries.push_back(entry);
        return Disposable([core = this->weak_from_this(), weak = std::weak_ptr<Entry>(entry)] {
            if (auto disposed = weak.lock()) disposed->disposed = true;
            if (auto owner = core.lock()) owner->CompactUnlessSending();
        });
    }
    void Next(const T& value) {
        if (m_Ended) return;
        if (m_ReplayLimit > 0) {
            if (m_Replay.size() == m_ReplayLimit) m_Replay.pop_front();
            m_Replay.push_back(value);
        }
        Send([&value](const Observer<T>& observer) { observer.OnNext(value); });
    }
    void Error(std::exception_ptr error) {
        if (m_Ended) return;
        m_Ended = true;
        m_Error = error;
        Send([&error](const Observer<T>& observer) { observer.OnError(error); });
        m_Entries.clear();
    }
    void Completed() {
        if (m_Ended) return;
        m_Ended = true;
        Send([](const Observer<T>& observer) { observer.OnCompleted(); });
        m_Entries.clear();
    }
    bool IsEnded() const noexcept { return m_Ended; }
    const std::deque<T>& replay() const noexcept { return m_Replay; }
    size_t ObserverCount() const {
        return static_cast<size_t>(
            std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& entry) { return !entry->disposed; }));
    }

private:
    struct Entry {
        Observer<T> observer;
        bool disposed = false;
    };

    template <class F>
    void Send(F&& deliver) {
        auto keep = this->shared_from_this();
        const size_t count = m_Entries.size();
        ++m_Sending;
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = m_Entries[i];
            if (entry->disposed) continue;
            // A subscriber that fails costs one log line; the others still hear the value.
            try {
                deliver(entry->observer);
            } catch (const std::exception& error) {
                Log::Exception(error, "a stream's subscriber");
            }
        }
        --m_Sending;
        CompactUnlessSending();
    }
    void CompactUnlessSending() {
        if (m_Sending == 0) std::erase_if(m_Entries, [](const auto& entry) { return entry->disposed; });
    }

    std::vector<std::shared_ptr<Entry>> m_Entries;
    std::deque<T> m_Replay;
    size_t m_ReplayLimit;
    std::exception_ptr m_Error;
    int m_Sending = 0;
    bool m_Ended = false;
};

/// What every subject offers its subscribers.
template <class T>
class SubjectBase {
public:
    Observable<T> AsObservable() const {
        return Observable<T>([core = m_Core](Observer<T> observer) { return core->Add(std::move(observer)); });
    }
    Disposable Subscribe(Observer<T> observer) const { return m_Core->Add(std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> next, std::function<void(std::exception_ptr)> error = {},
                         std::function<void()> completed = {}) const {
        return m_Core->Add(Observer<T>{std::move(next), std::move(error), std::move(completed)});
    }
    size_t ObserverCount() const { return m_Core->ObserverCount(); }

protected:
    explicit SubjectBase(size_t replay) : m_Core(std::make_shared<SubjectCore<T>>(replay)) {}
    std::shared_ptr<SubjectCore<T>> m_Core;
};

}  // namespace detail

/// Sends values to its current subscribers. Copies share one subject. Main loop only.
template <class T>
class Subject : public detail::SubjectBase<T> {
public:
    Subject() : detail::SubjectBase<T>(0) {}
    void OnNext(const T& value) { this->m_Core->Next(value); }
    void OnError(std::exception_ptr error) { this->m_Core->Error(error); }
    void OnCompleted() { this->m_Core->Completed(); }
};

/// A subject that replays its last `count` values to each new subscriber.
template <class T>
class ReplaySubject : public detail::SubjectBase<T> {
public:
    explicit ReplaySubject(size_t count = SIZE_MAX) : detail::SubjectBase<T>(count) {}
    void OnNext(const T& value) { this->m_Core->Next(value); }
    void OnError(std::exception_ptr error) { this->m_Core->Error(error); }
    void OnCompleted() { this->m_Core->Completed(); }
};

/// A value that its subscribers hear at once and then at every change.
template <class T>
class ValueSubject : public detail::SubjectBase<T> {
public:
    explicit ValueSubject(T initial = T()) : detail::SubjectBase<T>(1) { this->m_Core->Next(initial); }
    const T& value() const { return this->m_Core->replay().back(); }
    void SetValue(const T& value) { this->m_Core->Next(value); }
};

/// A single result: subscribers before and after it arrived get it once, then completion (or its error).
/// It runs whether or not anybody subscribes.
template <class T>
class ResultSubject : public detail::SubjectBase<T> {
public:
    ResultSubject() : detail::SubjectBase<T>(1) {}
    bool IsDone() const { return this->m_Core->IsEnded(); }
    /// Throws `CompletionError` when the result has already arrived.
    void SetResult(const T& value) {
        if (IsDone()) throw CompletionError();
        this->m_Core->Next(value);
        this->m_Core->Completed();
    }
    void SetError(std::exception_ptr error) {
        if (IsDone()) throw CompletionError();
        this->m_Core->Error(error);
    }
};

}  // namespace Engine
