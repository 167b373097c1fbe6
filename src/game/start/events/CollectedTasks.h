#pragma once
#include <vector>

#include "engine/tasks/Task.h"

namespace Kelvo {

/// The tasks that subscribers hand to a payload while it is being published, for the publisher to await.
/// Only the tasks present when the wait begins are awaited.
class CollectedTasks {
public:
    void Add(Engine::Task<> task) { m_Tasks.push_back(std::move(task)); }
    Engine::Task<> WaitForAll() const;
    size_t size() const { return m_Tasks.size(); }

private:
    std::vector<Engine::Task<>> m_Tasks;
};

}  // namespace Kelvo
