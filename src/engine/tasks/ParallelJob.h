#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>

namespace Engine {

/// Work over a number of items, spread across the worker threads, with one batch in flight at a time. Its owner
/// keeps it and schedules it again and again, so a batch allocates nothing. The items may run on any workers in
/// any order; `Complete` waits on the calling thread until every item of the batch has run, and must come before
/// the owner touches what the items read or write.
class ParallelJob {
public:
    explicit ParallelJob(std::function<void(int)> item) : m_Item(std::move(item)) {}
    /// A batch still in flight is waited for: its items use this object.
    ~ParallelJob() { Complete(); }
    ParallelJob(const ParallelJob&) = delete;
    ParallelJob& operator=(const ParallelJob&) = delete;

    /// Runs the item for 0 to `count` - 1 on the workers, after the previous batch has finished.
    void Schedule(int count);
    void Complete();
    bool IsCompleted() const;

private:
    void RunShare(int share);

    std::function<void(int)> m_Item;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Finished;
    int m_Count = 0, m_Shares = 0, m_Pending = 0;
};

}  // namespace Engine
