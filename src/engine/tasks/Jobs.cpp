#include "engine/tasks/Jobs.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
/// The worker threads; they start at the first job and are joined when the process ends.
class Pool {
public:
    static Pool& Instance() {
        static Pool pool;
        return pool;
    }
    ~Pool() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Ready.notify_all();
        for (std::thread& thread : m_Threads) thread.join();
    }
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(m_Mutex);
            if (m_Waiting == m_Work.size()) Grow();
            m_Work[(m_First + m_Waiting) % m_Work.size()] = std::move(work);
            ++m_Waiting;
        }
        m_Ready.notify_one();
    }
    int Count() const { return static_cast<int>(m_Threads.size()); }
    bool Runs(std::thread::id id) const {
        for (const std::thread& thread : m_Threads)
            if (thread.get_id() == id) return true;
        return false;
    }

private:
    Pool() {
        const unsigned cores = std::thread::hardware_concurrency();
        const int count = cores > 4 ? 3 : 2;
        for (int i = 0; i < count; ++i) m_Threads.emplace_back([this] { Serve(); });
    }
    void Serve() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(m_Mutex);
                m_Ready.wait(lock, [this] { return m_Stopping || m_Waiting > 0; });
                if (m_Waiting == 0) return;
                work = std::move(m_Work[m_First]);
                m_First = (m_First + 1) % m_Work.size();
                --m_Waiting;
            }
            try {
                work();
            } catch (const std::exception& error) {
                Log::Exception(error, "a job");
            }
        }
    }

    /// Doubles the ring, oldest job first.
    void Grow() {
        std::vector<std::function<void()>> grown(std::max<size_t>(64, m_Work.size() * 2));
        for (size_t i = 0; i < m_Waiting; ++i) grown[i] = std::move(m_Work[(m_First + i) % m_Work.size()]);
        m_Work = std::move(grown);
        m_First = 0;
    }

    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    // The waiting jobs, a ring that keeps its storage: a queue that frees and takes blocks as it moves would
    // allocate every few jobs, and figures post theirs every few frames.
    std::vector<std::function<void()>> m_Work;
    size_t m_First = 0, m_Waiting = 0;
    std::vector<std::thread> m_Threads;
    bool m_Stopping = false;
};
}  // namespace

void Jobs::Post(std::function<void()> work) { Pool::Instance().Post(std::move(work)); }

bool Jobs::IsWorker() { return Pool::Instance().Runs(std::this_thread::get_id()); }

int Jobs::ThreadCount() { return Pool::Instance().Count(); }

}  // namespace Engine
