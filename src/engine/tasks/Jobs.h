#pragma once
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tasks/Completion.h"
#include "engine/tasks/MainThread.h"

namespace Engine {

/// A small pool of worker threads for work that must not hold up the frame.
class Jobs {
public:
    /// Runs `work` on a worker; the task ends on the main loop with its value or its fault.
    /// The value must be copyable.
    template <class F>
    static Task<std::invoke_result_t<F&>> Run(F work) {
        using R = std::invoke_result_t<F&>;
        Completion<R> completion;
        Task<R> task = completion.task();
        Post([completion = std::move(completion), work = std::move(work)]() mutable {
            MainThread::Post(Settle(std::move(completion), work));
        });
        return task;
    }
    /// Runs `work` on a worker thread, in no particular order with other work.
    static void Post(std::function<void()> work);
    static bool IsWorker();
    static int ThreadCount();

private:
    template <class R, class F>
    static std::function<void()> Settle(Completion<R> completion, F& work) {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                return [completion]() mutable { completion.Complete(); };
            } else {
                return [completion, value = work()]() mutable { completion.Complete(std::move(value)); };
            }
        } catch (...) {
            return [completion, error = std::current_exception()]() mutable { completion.Fail(error); };
        }
    }
};

}  // namespace Engine
