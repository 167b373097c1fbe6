#include "engine/tasks/ParallelJob.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Jobs.h"

namespace Engine {

void ParallelJob::Schedule(int count) {
    Complete();
    if (count <= 0) return;
    // One share per worker, each taking every n-th item, so a batch is as many posts as there are workers.
    const int shares = std::min(count, std::max(1, Jobs::ThreadCount()));
    {
        std::lock_guard lock(m_Mutex);
        m_Count = count;
        m_Shares = shares;
        m_Pending = shares;
    }
    for (int share = 0; share < shares; ++share) Jobs::Post([this, share] { RunShare(share); });
}

void ParallelJob::RunShare(int share) {
    try {
        for (int item = share; item < m_Count; item += m_Shares) m_Item(item);
    } catch (const std::exception& error) {
        Log::Exception(error, "a parallel job");
    }
    std::lock_guard lock(m_Mutex);
    if (--m_Pending == 0) m_Finished.notify_all();
}

void ParallelJob::Complete() {
    std::unique_lock lock(m_Mutex);
    m_Finished.wait(lock, [this] { return m_Pending == 0; });
}

bool ParallelJob::IsCompleted() const {
    std::lock_guard lock(m_Mutex);
    return m_Pending == 0;
}

}  // namespace Engine
