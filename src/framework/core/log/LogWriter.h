#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Task.h"
#include "framework/core/log/LogEntry.h"

namespace Tarnwick::Core {

/// The process's one writer of the running log: it captures every engine log message from any thread into a
/// queue, and a thread of its own appends the queued entries to the running file. The write lock serialises
/// that thread with the making of the upload file; the order is always lock, then file.
class LogWriter {
public:
    static LogWriter& Instance();
    ~LogWriter();

    /// Starts a new running file in `folder` (dropping what an earlier start left queued) and the writer.
    void Start(const std::filesystem::path& folder);
    /// Writes everything still queued, then ends the writer and closes the file. Safe to call again.
    void Shutdown();
    bool running() const { return m_Running; }

    void Capture(std::string type, std::string message, std::string stackTrace);
    /// The frame number and game time that lines from other threads carry.
    void SetFrame(int frameCount, float time) {
        m_FrameCount = frameCount;
        m_Time = time;
    }
    /// Copies the first line and the newest `maxEntries` - 1 lines of the running file into the upload file.
    Engine::Task<void> CreateUploadFile(int maxEntries);

    std::filesystem::path runningPath() const { return m_Folder / "log.txt"; }
    std::filesystem::path uploadPath() const { return m_Folder / "currentLogs.json"; }
    int writtenCount() const { return m_Logs; }

private:
    LogWriter();
    void WriterLoop(std::filesystem::path folder, std::promise<void>& opened);
    void OpenNewFile(std::filesystem::path folder);
    void WriteQueued();
    bool EnsureOpen();
    void CloseFile();
    void BuildUploadFile(int maxEntries);
    void StopWriter();

    std::filesystem::path m_Folder;
    int m_ListenerId = -1;
    std::thread::id m_MainThread;
    std::atomic<int> m_FrameCount = 0;
    std::atomic<float> m_Time = 0;
    std::atomic<bool> m_Running = false;

    std::mutex m_QueueMutex;
    std::deque<LogEntry> m_EntriesToWrite;

    // Guarded by the write lock.
    Engine::AsyncLock m_WriteSemaphore;
    std::FILE* m_OutStream = nullptr;
    bool m_First = true;
    std::atomic<int> m_Logs = 0;
    bool m_ReportedFailure = false;

    std::thread m_Writer;
    std::mutex m_WakeMutex;
    std::condition_variable m_Wake;
    bool m_Stop = false;
};

}  // namespace Tarnwick::Core
