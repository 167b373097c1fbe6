/*
 * Checks the performance counters, their coloured texts and the module that runs them, with
 * memory, device and clock readings replaced by fixed sources. A counter is initialized and
 * activated, takes measurements, raises a flag when its text is due, and clears the flag when the
 * text is taken. The sources are static, so the fixture resets them after each test. A last test
 * reads the real process and system instead.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/SceneFixture.h"
#include "framework/core/performance/CounterFigures.h"
#include "framework/core/performance/DeviceCounter.h"
#include "framework/core/performance/FPSCounter.h"
#include "framework/core/performance/FPSModule.h"
#include "framework/core/performance/MemoryCounter.h"
#include "framework/core/startup/ModuleManager.h"

namespace Tarnwick::Core {
namespace {

using Engine::Ref;

class CountersTest : public Engine::SceneTest {
protected:
    // Some tests install lambdas that refer to their own local variables, so the sources are
    // emptied here before anything in a later test could call them.
    void TearDown() override {
        CounterFigures::SetMemorySource({});
        CounterFigures::SetDeviceSource({});
        Engine::Time::SetRealTimeSource({});
        SceneTest::TearDown();
    }
    // Initialize comes before SetActive, and each counter gets its own game object.
    template <class T>
    Ref<T> Counter() {
        Ref<T> counter = Engine::GameObject::Create("Counter")->AddComponent<T>();
        counter->Initialize();
        counter->SetActive(true);
        return counter;
    }
};

const std::string kClose = "</b></color>";

// Builds one coloured figure the way the counter does; the colour is the hex code without its hash
// sign.
std::string Part(const char* color, const char* label, int value) {
    return std::string("<color=#") + color + "><b>" + label + std::to_string(value) + kClose;
}

TEST_F(CountersTest, FrameRateTextShowsValueAverageAndRangeInLevelColours) {
    auto fps = Counter<FPSCounter>();
    // Until something is measured, -1 marks a missing minimum and maximum, while the average is 0
    // and the text shows the rate alone.
    EXPECT_EQ(fps->minimumFPS(), -1);
    EXPECT_EQ(fps->maximumFPS(), -1);
    EXPECT_EQ(fps->averageFPS(), 0);
    EXPECT_EQ(fps->getUpdatedText(), Part("F95B5B", "FPS: ", 0));

    for (int i = 0; i < 3; ++i) fps->Measure(60);
    fps->SetActive(true);
    fps->Measure(60);
    EXPECT_TRUE(fps->shouldUpdate());
    EXPECT_EQ(fps->getUpdatedText(), Part("55DA66", "FPS: ", 60) + " " + Part("55DA66", "AVG: ", 60) + "\n" +
                                         Part("55DA66", "MIN: ", 60) + " " + Part("55DA66", "MAX: ", 60));
    EXPECT_FALSE(fps->shouldUpdate()) << "taking the text clears the flag";
    fps->Measure(60);
    EXPECT_FALSE(fps->shouldUpdate()) << "nothing changed";

    // These values sit on the edges of the colour levels: 30 is already green, 11 is still yellow
    // and 10 is red.
    const std::pair<int, const char*> levels[] = {{30, "55DA66"}, {11, "ECE058"}, {10, "F95B5B"}};
    for (const auto& [value, color] : levels) {
        fps->Measure(value);
        // Only the start of the text is compared, because the average and range after it depend on
        // the earlier measurements.
        EXPECT_EQ(fps->getUpdatedText().substr(0, Part(color, "FPS: ", value).size()), Part(color, "FPS: ", value));
    }
}

TEST_F(CountersTest, FrameRateWindowOverwritesItsOldestAndGivesPercentiles) {
    auto fps = Counter<FPSCounter>();
    // One more than the 200 samples the window holds, so the window ends up with the values 2 to
    // 201.
    for (int i = 1; i <= 201; ++i) fps->Measure(i);
    ASSERT_EQ(fps->fpsSamples().size(), 200u);
    EXPECT_EQ(fps->fpsSamples()[0], 201) << "the 201st measurement took the first one's place";
    EXPECT_EQ(fps->fpsSamples()[1], 2);
    EXPECT_EQ(fps->GetFPSQuantile(0), 1);
    EXPECT_EQ(fps->GetFPSQuantile(1), 201);
    // The range leaves out the extremes: in the sorted window of 2 to 201, 22 stands at index 20
    // and 182 at index 180, a tenth and nine tenths of the way through.
    EXPECT_EQ(fps->minimumFPS(), 22);
    EXPECT_EQ(fps->maximumFPS(), 182);
    // The window's mean is 101.5, rounded up.
    EXPECT_EQ(fps->averageFPS(), 102);

    fps->SetAverageFromSamples(0);
    fps->SetActive(true);
    for (int value : {10, 20, 40}) fps->Measure(value);
    // (10 + 20 + 40) / 3 is 23.3, given as 23.
    EXPECT_EQ(fps->averageFPS(), 23) << "without a window every measurement since the reset counts";
    EXPECT_TRUE(fps->fpsSamples().empty());
}

TEST_F(CountersTest, TheFrameRateRoutineMeasuresRealTime) {
    double now = 0;
    // The clock reads the local variable by reference, so adding to it moves real time for the
    // counters.
    Engine::Time::SetRealTimeSource([&now] { return now; });
    auto modules = Engine::GameObject::Create("Modules");
    auto manager = modules->AddComponent<ModuleManager>();
    FPSModule& module = *modules->AddComponent<FPSModule>();
    auto fps = Engine::GameObject::Create("Fps")->AddComponent<FPSCounter>();
    auto memory = Engine::GameObject::Create("Memory")->AddComponent<MemoryCounter>();
    // Each entry pairs an enabled flag with a counter; Init takes up only the first of these two.
    module.data = {{true, fps}, {false, memory}};
    module.Init(*manager);
    EXPECT_TRUE(module.WasInitialized());
    for (int i = 0; i < 40; ++i) {
        // The clock and the loop advance together by a sixtieth of a second. Forty steps make
        // about 0.67 s, and the measured rate may be off by 2.
        now += 1.0 / 60;
        loop.Step(1.0f / 60);
    }
    EXPECT_NEAR(fps->averageFPS(), 60, 2);
    EXPECT_EQ(module.activeCounters().size(), 1u);
    EXPECT_EQ(module.GetCounter<FPSCounter>(), fps);
    EXPECT_FALSE(module.GetCounter<MemoryCounter>()) << "its entry is disabled";
    EXPECT_FALSE(memory->counterEnabled());

    fps->SetActive(false);
    // Deactivation itself asks for an update, so that the display can blank the counter's text.
    EXPECT_TRUE(module.anythingToUpdate());
    // Taking the text here clears that request; the later check that nothing is left to update
    // depends on it.
    EXPECT_EQ(fps->getUpdatedText(), "");
    EXPECT_EQ(memory->getUpdatedText(), "");
    for (int i = 0; i < 40; ++i) {
        now += 1.0 / 60;
        loop.Step(1.0f / 60);
    }
    EXPECT_FALSE(module.anythingToUpdate()) << "a deactivated counter stops measuring";
}

TEST_F(CountersTest, MemoryAndDeviceTextsListTheShownFigures) {
    // 3.5 MB and 1 MB in bytes. Whole values cut the fraction off, giving 3 rather than 4, and
    // precise values show two decimals.
    CounterFigures::SetMemorySource([] { return MemoryFigures{3 * 1048576 + 524288, 1048576}; });
    auto memory = Counter<MemoryCounter>();
    memory->SetActive(true);
    EXPECT_EQ(memory->getUpdatedText(), "<color=#EAEE65><b>MEM (total): 3 MB\nMEM (alloc): 1 MB\n</b></color>");
    memory->SetShowPreciseValues(true);
    memory->SetActive(true);
    EXPECT_EQ(memory->getUpdatedText(), "<color=#EAEE65><b>MEM (total): 3.50 MB\nMEM (alloc): 1.00 MB\n</b></color>");

    DeviceFigures figures;
    figures.processorType = "Test CPU";
    figures.processorCount = 8;
    figures.graphicsDeviceName = "Test GPU";
    figures.graphicsShaderLevel = 41;
    figures.graphicsMemorySize = 512;
    figures.systemMemorySize = 16000;
    figures.screenWidth = 1080;
    figures.screenHeight = 1920;
    figures.refreshRate = 60;
    figures.windowWidth = 540;
    figures.windowHeight = 960;
    figures.dpi = 96;
    // Captured by reference, so the changes made to the figures further down are seen at the next
    // activation.
    CounterFigures::SetDeviceSource([&figures] { return figures; });
    auto device = Counter<DeviceCounter>();
    EXPECT_EQ(device->getUpdatedText(),
              "<color=#ACACAC><b>CPU: Test CPU (8 threads)\nGPU: Test GPU (SM: 4.1, VRAM: 512 MB)\nRAM: 16000 MB\n"
              "Screen: 1080x1920@60Hz(window size: 540x960, DPI: 96)\n</b></color>");
    // Level 41 was shown as 4.1, but 35 drops the SM part altogether, and a DPI of 0 drops the DPI
    // part.
    figures.graphicsShaderLevel = 35;
    figures.dpi = 0;
    device->SetActive(true);
    const std::string text = device->getUpdatedText();
    EXPECT_NE(text.find("GPU: Test GPU (VRAM: 512 MB)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Screen: 1080x1920@60Hz(window size: 540x960)\n"), std::string::npos) << text;
}

TEST(CounterFigures, ReadsTheProcessAndTheSystem) {
    Engine::Testing::TestFolder folder("counterfigures");
    Engine::DataFolder::Set(folder.path());
    const MemoryFigures memory = CounterFigures::ReadProcessMemory();
    // Real readings differ between machines, so only their signs and their order are checked.
    EXPECT_GT(memory.totalReserved, 0);
    EXPECT_GT(memory.allocated, 0);
    EXPECT_GE(memory.totalReserved, memory.allocated);
    EXPECT_GT(CounterFigures::ReadSystemDevice().processorCount, 0);
}

}  // namespace
}  // namespace Tarnwick::Core
