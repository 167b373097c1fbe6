#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/Downloader.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"

namespace DownloadTesting {

/// Size data of bundles that share one pack: the first bundle of a pack counts the pack, the others 1.
struct PackSize : Engine::SizeData {
    PackSize(std::string pack, int64_t bytes) : pack(std::move(pack)), bytes(bytes) {}
    int64_t ComputeSize(const Engine::ResourceLocation&, bool resetSizes) override {
        if (resetSizes) counted().clear();
        if (stored) return 0;
        return counted().insert(pack).second ? bytes : 1;
    }
    static std::set<std::string>& counted() {
        static std::set<std::string> packs;
        return packs;
    }
    std::string pack;
    int64_t bytes;
    bool stored = false;
};

/// A device whose network, storage and sleep timeout the test sets and reads.
class TestDevice : public Engine::Object, public Tarnwick::Core::IDeviceState {
public:
    Tarnwick::Core::NetworkReachability reachability() const override { return m_Reachability; }
    int32_t freeMegabytes() const override { return m_FreeMegabytes; }
    void SetSleepTimeout(int32_t seconds) override { m_SleepTimeout = seconds; }
    void SetReachability(Tarnwick::Core::NetworkReachability reachability) { m_Reachability = reachability; }
    void SetFreeMegabytes(int32_t megabytes) { m_FreeMegabytes = megabytes; }
    int32_t sleepTimeout() const override { return m_SleepTimeout; }

private:
    Tarnwick::Core::NetworkReachability m_Reachability =
        Tarnwick::Core::NetworkReachability::ReachableViaLocalAreaNetwork;
    int32_t m_FreeMegabytes = 16 * 1024;
    int32_t m_SleepTimeout = -2;
};

/// A loader with its bus, a remote folder of bundles served by file copies of 1000 bytes a frame, a cache and
/// a device stand-in, all fresh for each test. Every published download event is kept.
class DownloadTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("kelvo-downloads-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root / "remote");
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{}, root / "cache", Engine::New<Engine::FileDownloader>(1000)});
        device = Engine::New<TestDevice>();
        Tarnwick::Core::DeviceState::Install(device);
        bus = Engine::New<Tarnwick::Core::EventAggregator>();
        loader = Engine::New<Tarnwick::Core::AssetsLoader>();
        loader->Construct(bus);
        m_Subscriptions.push_back(bus->Subscribe<Engine::Object>(
            [this](const Engine::Ref<Engine::Object>& event) { published.push_back(event); }));
    }
    void TearDown() override {
        m_Subscriptions.clear();
        loader->queue()->StopQueue();
        Tarnwick::Core::DeviceState::Install({});
        Engine::Assets::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(root, error);
        FrameworkTest::TearDown();
    }

    /// A remote bundle of `bytes` bytes behind the key of the same name, in a catalogue of its own.
    void AddBundle(const std::string& name, int bytes) {
        std::ofstream(root / "remote" / (name + ".bundle"), std::ios::binary) << std::string(bytes, 'x');
        const std::string bundles = "{\"name\":\"" + name + "\",\"url\":\"" + name +
                                    ".bundle\",\"size\":" + std::to_string(bytes) + ",\"hash\":\"h1\"}";
        const std::string entries = "{\"key\":\"" + name + "\",\"type\":\"texture\",\"bundle\":\"" + name + "\"}";
        std::string error;
        auto catalog = Engine::Catalog::Parse("{\"bundles\":[" + bundles + "],\"entries\":[" + entries + "]}",
                                              "file://" + (root / "remote").string() + "/", error);
        ASSERT_TRUE(error.empty()) << error;
        Engine::Assets::AddCatalog(catalog);
    }

    template <class T>
    std::vector<Engine::Ref<T>> Published() const {
        std::vector<Engine::Ref<T>> result;
        for (const auto& event : published)
            if (auto typed = event.As<T>()) result.push_back(typed);
        return result;
    }
    /// Answers every question and error of one type the same way, as the menu would.
    template <class T, class Answer>
    void AnswerEach(Answer answer) {
        m_Subscriptions.push_back(bus->Subscribe<T>([answer](const Engine::Ref<T>& event) { answer(*event); }));
    }
    /// Frames until the task ends, the queue's poll included; at most `limit`.
    template <class Task>
    void RunUntilDone(const Task& task, int limit = 400) {
        for (int i = 0; i < limit && !task.IsDone(); ++i) Frame();
    }
    void Frame() {
        loader->queue()->Update();
        RunFrames(1, 0.05f);
    }

    std::filesystem::path root;
    Engine::Ref<TestDevice> device;
    Engine::Ref<Tarnwick::Core::EventAggregator> bus;
    Engine::Ref<Tarnwick::Core::AssetsLoader> loader;
    std::vector<Engine::Ref<Engine::Object>> published;

private:
    std::vector<Engine::Disposable> m_Subscriptions;
};

}  // namespace DownloadTesting
