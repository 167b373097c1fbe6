#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/log/LogEntry.h"
#include "framework/core/startup/BaseModule.h"

namespace Tarnwick::Core {

/// Keeps every engine log message of the run, from any thread, as one JSON object a line in "log.txt" in the
/// data folder, and cuts it down on request to "currentLogs.json", a JSON array of the run's first entry and
/// the newest ones, which the game uploads. Capture starts by itself after the first scene has loaded; the
/// module adds the frame number and time for lines from other threads, and the size of the upload file.
class LogModule : public BaseModule {
public:
    using LogEntry = Tarnwick::Core::LogEntry;

    static void Describe(Engine::Type<LogModule>& type) {
        type.Name("Tarnwick::Core::LogModule")
            .Base<BaseModule>()
            .Field("m_MaxLogEntryCount", &LogModule::m_MaxLogEntryCount);
    }

    static std::filesystem::path allLogsPath();
    static std::filesystem::path logsPath();
    /// Puts a "Log" entry into the file only, as if the engine had logged it.
    static void Log(std::string log, std::string stackTrace);
    /// Builds the upload file; fails with the file error when it cannot be read or written.
    Engine::Task<void> CreateLogFile() const;

    /// Makes capture start right after the first scene of the process has loaded, or now when one has; the
    /// module does it when it starts, a launcher without the module calls it once.
    static void StartAfterFirstScene();
    /// Starts a new running file in the data folder now.
    static void StaticStart();
    /// Writes what is still queued and ends the writer; the process's end does it too.
    static void Shutdown();

    /// The id the server gave the last uploaded log; empty until an upload succeeds.
    std::string logId;
    int maxLogEntryCount() const { return m_MaxLogEntryCount; }
    void SetMaxLogEntryCount(int count) { m_MaxLogEntryCount = count; }

    void Init(ModuleManager& moduleManager) override;
    void OnQuit() override { Shutdown(); }

protected:
    void Update() override;

private:
    int m_MaxLogEntryCount = 500;
};

}  // namespace Tarnwick::Core
