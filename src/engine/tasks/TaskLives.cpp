#include "engine/tasks/TaskLives.h"

namespace Engine {

void EndEveryTask() { detail::TaskLives::Shared().EndAll(); }

namespace detail {

TaskLives& TaskLives::Shared() {
    // Never destroyed: a task may end while the program's statics go.
    static auto* lives = new TaskLives;
    return *lives;
}

void TaskLives::Begin(const PromiseBase& task) {
    std::lock_guard lock(m_Mutex);
    // A frame at the address of one that ended is a new task of this game.
    if (auto found = m_Lives.find(&task); found != m_Lives.end()) {
        found->second = m_Current;
        return;
    }
    if (m_Spare.empty()) {
        m_Lives.emplace(&task, m_Current);
        return;
    }
    auto entry = std::move(m_Spare.back());
    m_Spare.pop_back();
    entry.key() = &task;
    entry.mapped() = m_Current;
    m_Lives.insert(std::move(entry));
}

void TaskLives::End(const PromiseBase& task) {
    std::lock_guard lock(m_Mutex);
    if (auto entry = m_Lives.extract(&task)) m_Spare.push_back(std::move(entry));
}

bool TaskLives::GoesOn(const PromiseBase& task) {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Lives.find(&task);
    return found == m_Lives.end() || found->second == m_Current;
}

void TaskLives::EndAll() {
    std::lock_guard lock(m_Mutex);
    ++m_Current;
}

}  // namespace detail
}  // namespace Engine
