#include "game/start/events/CollectedTasks.h"

#include "engine/tasks/WhenAll.h"

namespace Kelvo {

Engine::Task<> CollectedTasks::WaitForAll() const {
    // A copy, so that a task added after the call is not awaited.
    return Engine::WhenAll(std::vector<Engine::Task<>>(m_Tasks));
}

}  // namespace Kelvo
