/*
 * Forwards the module's calls to the one LogWriter, which owns the queue, the thread and the file.
 * Init arranges the start, Update feeds the writer the frame number and time, and Shutdown ends
 * it.
 */
#include "framework/core/log/LogModule.h"

#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/log/LogWriter.h"

namespace Tarnwick::Core {

KELVO_REGISTER(LogModule);

namespace {

// The owner of the one-shot subscription to the first scene load.
int g_FirstSceneHook = 0;

}  // namespace

// These file names must match the ones LogWriter appends to its folder in runningPath and
// uploadPath.
std::filesystem::path LogModule::allLogsPath() { return Engine::DataFolder::Resolve("log.txt"); }
std::filesystem::path LogModule::logsPath() { return Engine::DataFolder::Resolve("currentLogs.json"); }

void LogModule::Log(std::string log, std::string stackTrace) {
    LogWriter& writer = LogWriter::Instance();
    if (writer.running()) writer.Capture("Log", std::move(log), std::move(stackTrace));
}

Engine::Task<void> LogModule::CreateLogFile() const {
    return LogWriter::Instance().CreateUploadFile(m_MaxLogEntryCount);
}

void LogModule::Init(ModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    if (!LogWriter::Instance().running()) StartAfterFirstScene();
}

void LogModule::StartAfterFirstScene() {
    // Dropping an earlier subscription first keeps repeated calls from adding a second one.
    Engine::SceneManager::Loaded.RemoveAll(&g_FirstSceneHook);
    if (!Engine::SceneManager::loaded().empty()) {
        StaticStart();
        return;
    }
    Engine::SceneManager::Loaded.Add(&g_FirstSceneHook, [](Engine::Scene&) {
        // Without this removal a later scene load would start the writer again and truncate the
        // running file.
        Engine::SceneManager::Loaded.RemoveAll(&g_FirstSceneHook);
        StaticStart();
    });
}

// Call this on the main thread, because the writer takes the calling thread as the main one.
void LogModule::StaticStart() { LogWriter::Instance().Start(Engine::DataFolder::Path()); }

void LogModule::Shutdown() { LogWriter::Instance().Shutdown(); }

void LogModule::Update() {
    LogWriter::Instance().SetFrame(static_cast<int>(Engine::Time::frameCount()),
                                   static_cast<float>(Engine::Time::time()));
}

}  // namespace Tarnwick::Core
