/*
 * Checks log capture end to end, from Engine::Log calls through the writer to a running file, and
 * from there to the upload file that CreateLogFile builds. The running file is a JSON array left
 * open, so entries can be appended; the upload is a closed array holding the first entry and the
 * newest ones. Capture is static and shared, so each test points the data folder at its own
 * folder, starts capture, and shuts it down afterwards. Entries are written on their own schedule,
 * so tests wait for the written count, or for Shutdown, before reading files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TestFolder.h"
#include "engine/platform/WholeFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/FrameDriver.h"
#include "framework/core/log/LogModule.h"
#include "framework/core/log/LogWriter.h"

namespace Tarnwick::Core {
namespace {

// A read that yields no value becomes empty text, so a test can poll a path whose file does not
// exist yet.
std::string ReadFile(const std::filesystem::path& path) { return Engine::WholeFile::Read(path).value_or(""); }

class LogModuleFiles : public Engine::FrameDriver {
protected:
    // The data folder is set before capture starts, so the running file is created in this test's
    // folder.
    void SetUp() override {
        FrameDriver::SetUp();
        Engine::DataFolder::Set(m_Folder.path());
        LogModule::StaticStart();
    }
    // One test calls Shutdown itself, so this may be the second call in a row and has to be
    // harmless.
    void TearDown() override {
        LogModule::Shutdown();
        FrameDriver::TearDown();
    }

    // The count is a running total since capture started, not since the last call: after 1000
    // entries, one more is awaited as 1001. Gives up after 500 sleeps of 10 ms, about 5 s.
    bool WaitForWritten(int count) {
        for (int i = 0; i < 500 && LogWriter::Instance().writtenCount() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return LogWriter::Instance().writtenCount() >= count;
    }
    // Runs frames until the upload task ends; its fault, if any, is rethrown.
    void CreateUpload(const LogModule& module) {
        Engine::Task<void> task = module.CreateLogFile();
        for (int i = 0; i < 400 && !task.IsDone(); ++i) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The assertion ends only this helper, not the calling test. It stands before Result() so
        // that a task still running after 400 frames is reported and its result is not asked for.
        ASSERT_TRUE(task.IsDone());
        task.Result();
    }
    Engine::Json Upload() { return Engine::Json::Parse(ReadFile(LogModule::logsPath())); }
    std::vector<std::string> Messages(Engine::Json array) {
        std::vector<std::string> messages;
        for (size_t i = 0; i < array.size(); ++i) messages.push_back(array[i]["message"].AsString());
        return messages;
    }

    Engine::Testing::TestFolder m_Folder{"logmodule"};
    Engine::Ref<LogModule> m_Module = Engine::New<LogModule>();
};

TEST_F(LogModuleFiles, WithNothingWrittenTheUploadIsAnEmptyArray) {
    CreateUpload(*m_Module);
    EXPECT_EQ(ReadFile(LogModule::logsPath()), "[\n]");
    // The running file holds just the opening bracket until an entry comes; only the upload gets
    // the closing one.
    EXPECT_EQ(ReadFile(LogModule::allLogsPath()), "[");
}

TEST_F(LogModuleFiles, KeepsTheFirstEntryAndTheNewestOnes) {
    for (int i = 0; i < 1000; ++i) Engine::Log::Info("entry {}", i);
    ASSERT_TRUE(WaitForWritten(1000));
    CreateUpload(*m_Module);
    Engine::Json upload = Upload();
    // Of 1000 entries 500 are kept: entry 0 plus the newest 499, which are 501 to 999. So index 1
    // is entry 501.
    ASSERT_EQ(upload.size(), 500u);
    const std::vector<std::string> messages = Messages(upload);
    EXPECT_EQ(messages[0], "entry 0");
    EXPECT_EQ(messages[1], "entry 501");
    EXPECT_EQ(messages[499], "entry 999");

    // The running file goes on after the cut, and a smaller history keeps fewer entries.
    Engine::Log::Warning("after");
    ASSERT_TRUE(WaitForWritten(1001));
    m_Module->SetMaxLogEntryCount(3);
    CreateUpload(*m_Module);
    EXPECT_EQ(Messages(Upload()), (std::vector<std::string>{"entry 0", "entry 999", "after"}));
}

TEST_F(LogModuleFiles, CapturesEveryThreadOneLineAnEntry) {
    m_Module->logId = "kept";
    RunFrames(3);
    // This thread's own entry still reports frame 3 from the frames just run; 77 and 1.5 serve
    // entries logged on other threads.
    LogWriter::Instance().SetFrame(77, 1.5f);
    Engine::Log::Error("two\nlines \"quoted\" \xff");
    std::thread other([] { Engine::Log::Warning("from a worker"); });
    // Joining before the next call fixes the order of the entries, which the indexes below rely
    // on.
    other.join();
    LogModule::Log("request body", "at Server.Send");
    ASSERT_TRUE(WaitForWritten(3));

    const std::string running = ReadFile(LogModule::allLogsPath());
    // The line break inside the first message must be escaped, or there would be four.
    EXPECT_EQ(std::count(running.begin(), running.end(), '\n'), 3) << running;
    EXPECT_EQ(running.substr(0, 10), "[{\"type\":\"");

    CreateUpload(*m_Module);
    Engine::Json upload = Upload();
    ASSERT_EQ(upload.size(), 3u);
    EXPECT_EQ(upload[0]["type"].AsString(), "Error");
    // The byte 0xFF is not valid UTF-8 and comes back as U+FFFD, the replacement character, which
    // takes three bytes.
    EXPECT_EQ(upload[0]["message"].AsString(), "two\nlines \"quoted\" \xEF\xBF\xBD");
    EXPECT_EQ(upload[0]["frameCount"].AsInt(), 3);
    EXPECT_EQ(upload[1]["type"].AsString(), "Warning");
    EXPECT_EQ(upload[1]["frameCount"].AsInt(), 77) << "another thread takes the module's frame";
    EXPECT_FLOAT_EQ(static_cast<float>(upload[1]["timestamp"].AsFloat()), 1.5f);
    EXPECT_EQ(upload[2]["type"].AsString(), "Log");
    EXPECT_EQ(upload[2]["stackTrace"].AsString(), "at Server.Send");
    EXPECT_EQ(m_Module->logId, "kept");
}

TEST_F(LogModuleFiles, ShutdownWritesEverythingStillQueued) {
    for (int i = 0; i < 300; ++i) Engine::Log::Info("queued {}", i);
    // There is no wait before this call, so entries may still be queued and Shutdown has to drain
    // them before it returns.
    LogModule::Shutdown();
    const std::string running = ReadFile(LogModule::allLogsPath());
    EXPECT_EQ(std::count(running.begin(), running.end(), '\n'), 300);
    EXPECT_NE(running.find("queued 299"), std::string::npos);
}

TEST_F(LogModuleFiles, AFailedUploadReachesTheCallerAndCaptureGoesOn) {
    Engine::Log::Info("before");
    ASSERT_TRUE(WaitForWritten(1));
    // With the running file gone the upload has nothing to read, and the task ends with the fault
    // that CreateUpload rethrows.
    std::filesystem::remove(LogModule::allLogsPath());
    EXPECT_THROW(CreateUpload(*m_Module), Engine::FileError);

    Engine::Log::Info("after");
    for (int i = 0; i < 500 && ReadFile(LogModule::allLogsPath()).find("after") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    CreateUpload(*m_Module);
    // A running file that was lost starts again as an array.
    Engine::Json upload = Upload();
    // "before" went with the deleted file, so only the later entry is left.
    ASSERT_EQ(upload.size(), 1u);
    EXPECT_EQ(upload[0]["message"].AsString(), "after");
}

TEST(LogModuleStart, CaptureStartsOnceTheFirstSceneHasLoaded) {
    Engine::Testing::TestFolder folder("logstart");
    Engine::DataFolder::Set(folder.path());
    // Clears scenes left by earlier tests, so that the one raised below counts as the first.
    Engine::SceneManager::UnloadAll();
    LogModule::StartAfterFirstScene();
    Engine::Log::Info("before any scene");
    EXPECT_FALSE(LogWriter::Instance().running());
    EXPECT_FALSE(std::filesystem::exists(LogModule::allLogsPath()));

    Engine::Ref<Engine::Scene> scene = Engine::New<Engine::Scene>("first");
    Engine::SceneManager::Loaded.Raise(*scene);
    EXPECT_TRUE(LogWriter::Instance().running());
    EXPECT_EQ(ReadFile(LogModule::allLogsPath()), "[") << "what was logged before is not captured";
    LogModule::Shutdown();
}

}  // namespace
}  // namespace Tarnwick::Core
