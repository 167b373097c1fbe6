#include <gtest/gtest.h>

#include "framework/server/module/ServerModule.h"
#include "game/start/crash/CrashDetector.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::CrashDetector;

class CrashDetectorTest : public DeviceRecordsTest {
protected:
    /// A run of the program up to its first request; gives the "appCrashed" field that request carries.
    std::string StartRun() {
        Restart();
        auto server = modules->AddComponent<Tarnwick::Core::ServerModule>();
        detector = modules->AddComponent<CrashDetector>();
        detector->Construct(server, persistence);
        detector->InitAsync().Forget();
        std::string sent;
        for (const auto& provider : server->headers)
            if (auto field = provider(); field && field->first == "appCrashed") sent = field->second;
        return sent;
    }
    void Focus(bool focused) { static_cast<Engine::Component&>(*detector).OnApplicationFocus(focused); }
    void Quit() { static_cast<Engine::Component&>(*detector).OnApplicationQuit(); }

    Ref<CrashDetector> detector;
};

TEST_F(CrashDetectorTest, ARunThatEndsInTheForegroundIsReportedByTheNextRunWithEveryRequest) {
    EXPECT_EQ(StartRun(), "False");  // first start after installation
    // killed in front: nothing more is stored
    EXPECT_EQ(StartRun(), "True");
    Focus(false);
    Focus(true);
    EXPECT_EQ(detector->AppCrashed().second, "True");
}

TEST_F(CrashDetectorTest, ARunThatLeftThroughTheBackgroundOrQuitIsNoCrash) {
    StartRun();
    Focus(false);
    EXPECT_EQ(StartRun(), "False");  // ended while in the background
    Quit();
    EXPECT_EQ(StartRun(), "False");  // the window was closed
    Focus(false);
    Focus(true);
    EXPECT_EQ(StartRun(), "True");  // back in front, then killed
}

}  // namespace StartTests
