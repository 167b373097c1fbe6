#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "engine/platform/WholeFile.h"
#include "framework/core/log/LogModule.h"
#include "framework/core/log/LogWriter.h"

// The scenario step that plays a busy game and reads the log file it would upload:
//   logs from-two-threads 400   the game logs 400 lines from a worker thread while it logs 400 on its own
//   logs upload-file            the upload file is a JSON array of the run's first entry and the newest ones,
//                               no more than the module allows, with the newest lines of both threads
namespace Tarnwick::Core {

namespace {

using Engine::DriveFailure;

constexpr std::string_view kWorkerLine = "A worker thread's line ";
constexpr std::string_view kMainLine = "The main thread's line ";

int Count(const std::string& text) {
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || count < 1 || count > 100000)
        throw DriveFailure("logs from-two-threads takes a number of lines");
    return static_cast<int>(count);
}

/// Logs from two threads at once, then waits, in real time, for the writer's thread to put them in the file: the
/// game's clock may stand still meanwhile.
void LogFromTwoThreads(int count) {
    const LogWriter& writer = LogWriter::Instance();
    if (!writer.running()) throw DriveFailure("logs: the game does not keep a log file");
    const int before = writer.writtenCount();
    std::thread worker([count] {
        for (int i = 1; i <= count; ++i) Engine::Log::Info("{}{}", kWorkerLine, i);
    });
    for (int i = 1; i <= count; ++i) Engine::Log::Info("{}{}", kMainLine, i);
    worker.join();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (writer.writtenCount() < before + 2 * count) {
        if (std::chrono::steady_clock::now() > deadline) throw DriveFailure("logs: the lines never reached the file");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// The running file is an array left open: "[" before the first entry, "," before each later one.
std::vector<Engine::Json> RunningEntries() {
    std::ifstream in(LogModule::allLogsPath());
    std::vector<Engine::Json> entries;
    for (std::string line; std::getline(in, line);)
        if (line.size() > 1) entries.push_back(Engine::Json::Parse(std::string_view(line).substr(1)));
    return entries;
}

bool HasMessage(const std::vector<Engine::Json>& entries, const std::string& message) {
    for (const Engine::Json& entry : entries)
        if (const Engine::Json* text = entry.Find("message"); text && text->AsString() == message) return true;
    return false;
}

Engine::Json UploadFile() {
    const std::optional<std::string> text = Engine::WholeFile::Read(LogModule::logsPath());
    if (!text) throw DriveFailure("logs: there is no " + LogModule::logsPath().string());
    try {
        return Engine::Json::Parse(*text);
    } catch (const Engine::JsonError& error) {
        throw DriveFailure(std::string("logs: the upload file is no JSON: ") + error.what());
    }
}

/// The upload file's entries after the first are the running file's newest ones, in the running file's order.
void CheckUploadFile(const LogModule& module, int lastLine) {
    const Engine::Json upload = UploadFile();
    if (upload.kind() != Engine::JsonKind::Array || upload.size() < 2)
        throw DriveFailure("logs: the upload file is not an array of entries");
    if (static_cast<int>(upload.size()) > module.maxLogEntryCount())
        throw DriveFailure("logs: the upload file holds " + std::to_string(upload.size()) + " entries, more than " +
                           std::to_string(module.maxLogEntryCount()));
    const std::vector<Engine::Json> running = RunningEntries();
    if (running.empty() || !(upload[0] == running.front()))
        throw DriveFailure("logs: the upload file does not begin with the run's first entry");
    const std::vector<Engine::Json>& newest = upload.items();
    const auto start = std::ranges::find(running, newest[1]);
    if (start == running.end() || running.end() - start < static_cast<long>(newest.size() - 1) ||
        !std::equal(newest.begin() + 1, newest.end(), start))
        throw DriveFailure("logs: the upload file's entries are not the running file's newest ones");
    if (lastLine > 0 && (!HasMessage(newest, std::string(kWorkerLine) + std::to_string(lastLine)) ||
                         !HasMessage(newest, std::string(kMainLine) + std::to_string(lastLine))))
        throw DriveFailure("logs: the upload file lacks the newest line of a thread");
}

int g_LastLine = 0;

void LogsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "from-two-threads") {
        g_LastLine = Count(step.Word(1).text);
        return LogFromTwoThreads(g_LastLine);
    }
    if (what != "upload-file") throw DriveFailure("logs takes from-two-threads N or upload-file");
    auto module = Engine::Container::project().Resolve<LogModule>();
    if (!module) throw DriveFailure("logs: the game runs no log module");
    Engine::Task<void> making = module->CreateLogFile();
    session.WaitUntil([&making] { return making.IsDone(); });
    if (!making.IsSucceeded()) throw DriveFailure("logs: the upload file could not be made");
    CheckUploadFile(*module, g_LastLine);
}

const Engine::DriveStepRegistration g_Step{"logs", "logs from-two-threads N | logs upload-file", LogsStep};

}  // namespace

}  // namespace Tarnwick::Core
