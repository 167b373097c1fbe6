#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/Disposable.h"

namespace Engine {

/// An empty value, for streams that only say that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// Receives a stream's values, then at most one error or completion. Any part may be left empty; an error
/// nobody handles is logged.
template <class T>
struct Observer {
    std::function<void(const T&)> next;
    std::function<void(std::exception_ptr)> error;
    std::function<void()> completed;

    void OnNext(const T& value) const {
        if (next) next(value);
    }
    void OnError(std::exception_ptr failure) const {
        if (error) return error(failure);
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& caught) {
            Log::Exception(caught, "a stream nobody handles errors of");
        } catch (...) {
            Log::Error("#Tasks# a stream failed with an unknown error");
        }
    }
    void OnCompleted() const {
        if (completed) completed();
    }
};

/// A stream of values on the main loop. Subscribing gives a handle that ends the subscription when it is
/// disposed or destroyed. Operators make new streams over this one.
template <class T>
class Observable {
public:
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : m_Subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const { return m_Subscribe(std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> next, std::function<void(std::exception_ptr)> error = {},
                         std::function<void()> completed = {}) const {
        return Subscribe(Observer<T>{std::move(next), std::move(error), std::move(completed)});
    }

    Observable Filter(std::function<bool(const T&)> keep) const {
        return Observable([source = *this, keep](Observer<T> down) {
            Observer<T> up{[down, keep](const T& value) {
                               if (keep(value)) down.OnNext(value);
                           },
                           [down](std::exception_ptr e) { down.OnError(e); }, down.completed};
            return source.Subscribe(std::move(up));
        });
    }

    template <class F, class R = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<R> Map(F map) const {
        return Observable<R>([source = *this, map](Observer<R> down) {
            Observer<T> up{[down, map](const T& value) mutable { down.OnNext(map(value)); },
                           [down](std::exception_ptr e) { down.OnError(e); }, down.completed};
            return source.Subscribe(std::move(up));
        });
    }

    /// The first `count` values, then completion; the source's subscription ends with the last one.
    Observable Take(size_t count) const {
        return Observable([source = *this, count](Observer<T> down) -> Disposable {
            if (count == 0) {
                down.OnCompleted();
                return {};
            }
            struct Taking {
                size_t left = 0;
                bool done = false;
                Disposable upstream;
            };
            auto taking = std::make_shared<Taking>();
            taking->left = count;
            Observer<T> up{[taking, down](const T& value) {
                               if (taking->done) return;
                               const bool last = --taking->left == 0;
                               if (last) taking->done = true;
                               down.OnNext(value);
                               if (!last) return;
                               down.OnCompleted();
                               taking->upstream.Dispose();
                           },
                           [taking, down](std::exception_ptr e) {
                               if (!std::exchange(taking->done, true)) down.OnError(e);
                           },
                           [taking, down] {
                               if (!std::exchange(taking->done, true)) down.OnCompleted();
                           }};
            taking->upstream = source.Subscribe(std::move(up));
            // A source that replays may have given every value inside the call.
            if (taking->done) taking->upstream.Dispose();
            return Disposable([taking] {
                taking->done = true;
                taking->upstream.Dispose();
            });
        });
    }
    Observable First() const { return Take(1); }

private:
    SubscribeFunction m_Subscribe;
};

}  // namespace Engine
