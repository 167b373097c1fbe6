#pragma once
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Ends every task begun so far, as the end of the process would: none of them resumes again, each ends as
/// cancelled at its wait. For a program that starts its game anew inside the same process.
void EndEveryTask();

namespace detail {

class PromiseBase;

/// The life of the game that each running task was begun in; `EndEveryTask` begins the next. Tasks begin and end
/// on any thread. Entries are reused, so that beginning a task allocates nothing here once the table has grown to
/// the game's size.
class TaskLives {
public:
    static TaskLives& Shared();

    void Begin(const PromiseBase& task);
    void End(const PromiseBase& task);
    /// False for a task begun before the last `EndAll`.
    bool GoesOn(const PromiseBase& task);
    void EndAll();

private:
    using Table = std::unordered_map<const PromiseBase*, uint32_t>;
    std::mutex m_Mutex;
    Table m_Lives;
    std::vector<Table::node_type> m_Spare;
    uint32_t m_Current = 0;
};

}  // namespace detail
}  // namespace Engine
