#include "framework/core/log/LogWriter.h"

#include <fstream>
#include <future>

#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/tasks/Jobs.h"

namespace Tarnwick::Core {

namespace {

std::string TypeName(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Warning:
            return "Warning";
        case Engine::LogLevel::Error:
            return "Error";
        case Engine::LogLevel::Exception:
            return "Exception";
        default:
            return "Log";
    }
}

}  // namespace

LogWriter& LogWriter::Instance() {
    static LogWriter writer;
    return writer;
}

// Listening here, in the constructor, makes the engine's log outlive the writer, so the writer can still
// drain and unlisten while the process ends.
LogWriter::LogWriter()
    : m_ListenerId(Engine::Log::Listen([this](Engine::LogLevel level, std::string_view message) {
          if (m_Running) Capture(TypeName(level), std::string(message), {});
      })) {}

LogWriter::~LogWriter() {
    Shutdown();
    Engine::Log::Unlisten(m_ListenerId);
}

void LogWriter::Start(const std::filesystem::path& folder) {
    m_Running = false;
    StopWriter();
    {
        std::lock_guard lock(m_QueueMutex);
        m_EntriesToWrite.clear();
    }
    m_MainThread = std::this_thread::get_id();
    m_Running = true;
    {
        std::lock_guard lock(m_WakeMutex);
        m_Stop = false;
    }
    // The writer opens the file itself, under the write lock, which the main loop may not wait for; the
    // start returns once the new file is there.
    std::promise<void> opened;
    std::future<void> ready = opened.get_future();
    m_Writer = std::thread([this, folder, &opened] { WriterLoop(folder, opened); });
    ready.wait();
}

void LogWriter::Shutdown() {
    StopWriter();
    m_Running = false;
}

void LogWriter::Capture(std::string type, std::string message, std::string stackTrace) {
    const bool onMain = std::this_thread::get_id() == m_MainThread;
    LogEntry entry{std::move(type), std::move(message), std::move(stackTrace),
                   onMain ? static_cast<int>(Engine::Time::frameCount()) : m_FrameCount.load(),
                   onMain ? static_cast<float>(Engine::Time::time()) : m_Time.load()};
    std::lock_guard lock(m_QueueMutex);
    m_EntriesToWrite.push_back(std::move(entry));
}

Engine::Task<void> LogWriter::CreateUploadFile(int maxEntries) {
    // The file work runs on a worker, so a long running log never holds up the frame.
    return Engine::Jobs::Run([this, maxEntries] {
        Engine::AsyncLock::Scope scope = m_WriteSemaphore.AcquireBlocking();
        BuildUploadFile(maxEntries);
    });
}

void LogWriter::WriterLoop(std::filesystem::path folder, std::promise<void>& opened) {
    OpenNewFile(std::move(folder));
    opened.set_value();
    for (;;) {
        WriteQueued();
        std::unique_lock lock(m_WakeMutex);
        if (m_Wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_Stop; })) break;
    }
    WriteQueued();
    Engine::AsyncLock::Scope scope = m_WriteSemaphore.AcquireBlocking();
    CloseFile();
}

void LogWriter::OpenNewFile(std::filesystem::path folder) {
    Engine::AsyncLock::Scope scope = m_WriteSemaphore.AcquireBlocking();
    CloseFile();
    m_Folder = std::move(folder);
    m_Logs = 0;
    m_First = true;
    m_ReportedFailure = false;
    m_OutStream = std::fopen(runningPath().c_str(), "wb");
    if (m_OutStream) {
        std::fputc('[', m_OutStream);
        std::fflush(m_OutStream);
    }
    const bool failed = m_OutStream == nullptr;
    scope.Release();
    if (failed) Engine::Log::Warning("#Log# cannot write the running log {}", runningPath().string());
}

// Writes every queued entry in one pass: a burst of messages reaches the disk at once instead of waiting in
// memory, where a crash would lose it.
void LogWriter::WriteQueued() {
    {
        std::lock_guard lock(m_QueueMutex);
        if (m_EntriesToWrite.empty()) return;
    }
    Engine::AsyncLock::Scope scope = m_WriteSemaphore.AcquireBlocking();
    if (!EnsureOpen()) return;
    std::deque<LogEntry> batch;
    {
        std::lock_guard lock(m_QueueMutex);
        batch.swap(m_EntriesToWrite);
    }
    std::string text;
    for (const LogEntry& entry : batch) {
        if (!m_First) text += ',';
        m_First = false;
        text += entry.ToJson();
        text += '\n';
    }
    m_Logs += static_cast<int>(batch.size());
    const bool written = std::fwrite(text.data(), 1, text.size(), m_OutStream) == text.size();
    const bool failed = std::fflush(m_OutStream) != 0 || !written;
    const bool report = failed && !std::exchange(m_ReportedFailure, true);
    scope.Release();
    if (report) Engine::Log::Warning("#Log# cannot append to the running log {}", runningPath().string());
}

// A running file that has gone meanwhile starts again as a new array, so that every upload stays valid JSON.
bool LogWriter::EnsureOpen() {
    if (m_OutStream) return true;
    if (m_Folder.empty()) return false;
    std::error_code error;
    const bool existed = std::filesystem::exists(runningPath(), error);
    m_OutStream = std::fopen(runningPath().c_str(), existed ? "ab" : "wb");
    if (m_OutStream && !existed) {
        std::fputc('[', m_OutStream);
        std::fflush(m_OutStream);
        m_First = true;
        m_Logs = 0;
    }
    return m_OutStream != nullptr;
}

void LogWriter::CloseFile() {
    if (m_OutStream) std::fclose(std::exchange(m_OutStream, nullptr));
}

void LogWriter::BuildUploadFile(int maxEntries) {
    if (m_Folder.empty()) throw Engine::FileError("the running log has not started");
    CloseFile();
    std::exception_ptr failure;
    try {
        std::ifstream running(runningPath(), std::ios::binary);
        if (!running) throw Engine::FileError("cannot read the running log " + runningPath().string());
        const int skip = m_Logs - maxEntries;
        std::string upload, line;
        int index = 0;
        for (; std::getline(running, line); ++index)
            if (index == 0 || index > skip) upload += line + '\n';
        if (running.bad()) throw Engine::FileError("cannot read the running log " + runningPath().string());
        if (index == 0) upload += "[\n";
        upload += ']';
        Engine::AtomicFile::Write(uploadPath(), upload);
    } catch (...) {
        failure = std::current_exception();
    }
    // The running file opens again whatever happened, so that capture goes on.
    EnsureOpen();
    if (failure) std::rethrow_exception(failure);
}

void LogWriter::StopWriter() {
    if (!m_Writer.joinable()) return;
    {
        std::lock_guard lock(m_WakeMutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Writer.join();
}

}  // namespace Tarnwick::Core
