#pragma once
#include <stdexcept>

namespace Engine {

/// Ends a task that was cancelled or stopped. Awaiters see it and may test for it; a task that ends with it
/// is cancelled, not faulted, so nothing is logged.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("the task was cancelled") {}
};

}  // namespace Engine
