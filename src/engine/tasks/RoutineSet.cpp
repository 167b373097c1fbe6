/*
 * Holds an owner's running tasks, so that they can be stopped singly or, together with the token,
 * all at once.
 */
#include "engine/tasks/RoutineSet.h"

#include <algorithm>

namespace Engine {

Routine RoutineSet::Adopt(Ref<detail::TaskCoreBase> task) {
    // A task that ends by itself stays listed until a later call removes it, so `RunningCount`
    // tests each one.
    std::erase_if(m_Running, [](const Ref<detail::TaskCoreBase>& running) { return running->IsDone(); });
    if (!task->IsDone()) m_Running.push_back(task);
    return Routine(std::move(task));
}

void RoutineSet::Stop(const Routine& routine) {
    routine.Stop();
    std::erase(m_Running, routine.m_Task);
}

void RoutineSet::StopAll() {
    // Stopping one routine may start or stop others; take the list first.
    auto running = std::move(m_Running);
    m_Running.clear();
    for (const auto& task : running) task->StopFrame();
    // The fresh source is in place before the old one is cancelled.
    auto cancellation = std::exchange(m_Cancellation, CancellationSource());
    cancellation.Cancel();
}

size_t RoutineSet::RunningCount() const {
    return static_cast<size_t>(std::count_if(m_Running.begin(), m_Running.end(),
                                             [](const Ref<detail::TaskCoreBase>& task) { return !task->IsDone(); }));
}

}  // namespace Engine
