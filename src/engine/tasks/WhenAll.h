#pragma once
#include <cstddef>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

namespace detail {

/// Listens to a group of tasks on behalf of `WhenAll` or `WhenAny`; it keeps itself alive until every
/// task of the group has ended.
class TaskGroup : public Object {
public:
    enum class Mode : uint8_t { All, Any };

    static Ref<TaskGroup> Listen(std::vector<Ref<TaskCoreBase>> tasks, Mode mode);
    Task<> all() const { return Task<>(m_All); }
    Task<size_t> any() const { return Task<size_t>(m_Any); }

private:
    struct Member final : TaskListener {
        TaskGroup* group = nullptr;
        size_t index = 0;
        void OnTaskEnded() override { group->OnMemberEnded(index); }
    };

    void OnMemberEnded(size_t index);
    void EndAll();

    std::vector<Ref<TaskCoreBase>> m_Tasks;
    std::vector<Member> m_Members;
    Ref<TaskGroup> m_Self;
    Ref<TaskCore<void>> m_All;
    Ref<TaskCore<size_t>> m_Any;
    size_t m_Remaining = 0;
    Mode m_Mode = Mode::All;
    bool m_HasFault = false;
    size_t m_FirstFault = 0;
};

template <class... T>
std::vector<Ref<TaskCoreBase>> CoresOf(const Task<T>&... tasks) {
    return {Ref<TaskCoreBase>(tasks.core())...};
}

template <class T>
std::vector<Ref<TaskCoreBase>> CoresOf(const std::vector<Task<T>>& tasks) {
    std::vector<Ref<TaskCoreBase>> cores;
    cores.reserve(tasks.size());
    for (const Task<T>& task : tasks) cores.emplace_back(task.core());
    return cores;
}

template <class T>
Task<std::vector<T>> CollectResults(Task<> all, std::vector<Task<T>> tasks) {
    co_await all;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
}

}  // namespace detail

/// Ends when every task has ended: with the first fault seen, else cancelled when any was, else succeeded.
inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    return detail::TaskGroup::Listen(detail::CoresOf(tasks), detail::TaskGroup::Mode::All)->all();
}
template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
    return detail::TaskGroup::Listen(detail::CoresOf(tasks...), detail::TaskGroup::Mode::All)->all();
}
/// The values of tasks that all succeeded, in their order.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    Task<> all = detail::TaskGroup::Listen(detail::CoresOf(tasks), detail::TaskGroup::Mode::All)->all();
    return detail::CollectResults<T>(all, tasks);
}

/// Ends when the first task ends, however it ends, with that task's index; an empty list never ends.
inline Task<size_t> WhenAny(const std::vector<Task<>>& tasks) {
    return detail::TaskGroup::Listen(detail::CoresOf(tasks), detail::TaskGroup::Mode::Any)->any();
}
template <class... T>
Task<size_t> WhenAny(const Task<T>&... tasks) {
    return detail::TaskGroup::Listen(detail::CoresOf(tasks...), detail::TaskGroup::Mode::Any)->any();
}

}  // namespace Engine
