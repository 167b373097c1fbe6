/*
 * Runs downloads over real HTTP from a content host on a loopback server and checks how they end:
 * delivered, timed out, cut off by a stopped server or answered with a server error. Most tests
 * write a bundle into the served folder, add a catalogue entry for it, start a pre-download and
 * step frames with short sleeps in between, since the transfer runs in real time. A failure
 * arrives as a published AssetDownloadError, which the test answers with Retry or Cancel. The last
 * two tests leave the loader out and call the downloader and the host directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/BundleCache.h"
#include "engine/assets/HttpDownloader.h"
#include "framework/core/assets/DownloadFixture.h"
#include "local/server/content/ContentHost.h"

namespace ContentHostTest {
using namespace Tarnwick::Core;
using Kelvo::Local::ContentHost;
using Kelvo::Local::HttpServer;

/// The content host on a loopback server, and the asset system downloading from it over HTTP.
class ContentHostTest : public DownloadTesting::DownloadTest {
protected:
    // The order counts: the host registers with the server before the server starts, and the HTTP
    // downloader is set after the base fixture's own set-up, so that it is the one in use.
    void SetUp() override {
        DownloadTest::SetUp();
        host = std::make_unique<ContentHost>(root / "remote");
        host->Register(server);
        ASSERT_TRUE(server.Start());
        Engine::Assets::SetDownloader(Engine::New<Engine::HttpDownloader>(1));
    }
    void TearDown() override {
        server.Stop();
        DownloadTest::TearDown();
    }
    /// A bundle served by the host, in a catalogue read from the host's address.
    void AddServedBundle(const std::string& name, int bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any download can read it.
        std::ofstream(root / "remote" / (name + ".bundle"), std::ios::binary) << std::string(bytes, 'b');
        std::string error;
        // The bundle's url is relative ("map" gives "map.bundle") and the host's base address is
        // handed to Parse with it. The name goes into the JSON unescaped, so it must hold no
        // quotes or backslashes.
        auto catalog = Engine::Catalog::Parse("{\"bundles\":[{\"name\":\"" + name + "\",\"url\":\"" + name +
                                                  ".bundle\",\"size\":" + std::to_string(bytes) +
                                                  ",\"hash\":\"h1\"}],\"entries\":[{\"key\":\"" + name +
                                                  "\",\"type\":\"texture\",\"bundle\":\"" + name + "\"}]}",
                                              ContentHost::BaseUrl(server), error);
        // A fatal assertion leaves this helper but not the calling test, which then runs on
        // without the catalogue.
        ASSERT_TRUE(error.empty()) << error;
        Engine::Assets::AddCatalog(catalog);
    }
    /// Real time has to pass for the transfer; the frames only look at it.
    template <class Task>
    int RunRealFrames(const Task& task, std::function<bool()> until = {}) {
        // Gives up after 1000 frames, at least 5 s of sleeping, without reporting a failure, so
        // callers must check the task afterwards. An empty `until` counts as false, and then the
        // task alone ends the loop early.
        int frames = 0;
        for (; frames < 1000 && !task.IsDone() && !(until && until()); ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frame();
        }
        return frames;
    }

    // Members are destroyed in reverse order, so the host goes before the server. TearDown has
    // stopped the server by then.
    HttpServer server;
    std::unique_ptr<ContentHost> host;
};

TEST_F(ContentHostTest, SlowDownloadFailsWhileTheHostIsDownAndFinishesAfterRetry) {
    AddServedBundle("heroAres", 40000);
    host->SetBytesPerSecond(400000);  // about 0.1 s
    // 1048576 bytes, far above the 40000 and 2000 byte bundles of this test.
    loader->limitCellular = loader->limitWifi = 1 << 20;
    auto download = loader->PreDownload({"heroAres"}, Engine::New<DownloadArgs>());
    const int frames = RunRealFrames(download);
    ASSERT_TRUE(download.Result());
    // At 5 ms a frame, 0.1 s is about 20 frames. Three or fewer would mean that the transfer was
    // not slowed or that it blocked a frame.
    EXPECT_GT(frames, 3);
    EXPECT_EQ(loader->GetDownloadSize({"heroAres"}).Result(), 0);

    AddServedBundle("map", 2000);
    // The port is read while the server runs, because the catalogue entry for "map" already holds
    // this address and the restart below has to come back on it.
    const uint16_t port = server.port();
    server.Stop();
    auto failing = loader->PreDownload({"map"}, Engine::New<DownloadArgs>());
    // The failed task stays open until its error is answered, so the wait ends on the published
    // error. Waiting for the task alone would use up the 1000 frames.
    RunRealFrames(failing, [&] { return !Published<AssetDownloadError>().empty(); });
    ASSERT_EQ(Published<AssetDownloadError>().size(), 1u);
    auto error = Published<AssetDownloadError>()[0];
    EXPECT_EQ(error->error(), "map: Cannot connect to destination host");
    EXPECT_EQ(error->errorType, AssetDownloadErrorType::CanNotReachDestination);
    EXPECT_FALSE(std::filesystem::exists(Engine::Assets::cache().PathOf("map", "h1")));  // no partial file

    ASSERT_TRUE(server.Start(port));
    error->Retry();
    // The same task is awaited again: Retry carries on the pre-download that failed rather than
    // starting a new one.
    RunRealFrames(failing);
    EXPECT_TRUE(failing.Result());
}

TEST_F(ContentHostTest, StalledHostTimesOutAndServerErrorsAreReported) {
    struct Case {
        ContentHost::Failure failure;
        const char* message;
        AssetDownloadErrorType type;
    };
    const Case cases[] = {{ContentHost::Failure::Stall, "Request timeout", AssetDownloadErrorType::TimeOut},
                          {ContentHost::Failure::ServerError, "HTTP/1.1 503", AssetDownloadErrorType::Unknown}};
    loader->limitCellular = loader->limitWifi = 1 << 20;
    int index = 0;
    for (const Case& c : cases) {
        // A fresh name for each case, "bundle0" then "bundle1", keeps the catalogue entry and
        // cache file of one case out of the next.
        const std::string name = "bundle" + std::to_string(index++);
        AddServedBundle(name, 1000);
        host->SetFailure(c.failure);
        // Without this the first case's error would end the second wait at once and spoil the
        // count of exactly one.
        published.clear();
        auto download = loader->PreDownload({name}, Engine::New<DownloadArgs>());
        RunRealFrames(download, [&] { return !Published<AssetDownloadError>().empty(); });
        ASSERT_EQ(Published<AssetDownloadError>().size(), 1u) << c.message;
        EXPECT_EQ(Published<AssetDownloadError>()[0]->error(), name + ": " + c.message);
        EXPECT_EQ(Published<AssetDownloadError>()[0]->errorType, c.type);
        // Cancel is the other answer to an error: it lets the task finish, with a false result.
        Published<AssetDownloadError>()[0]->Cancel();
        RunRealFrames(download);
        EXPECT_FALSE(download.Result());
    }
}

// A virtual clock holds time still until the transfers have settled: settling waits for the slow one and for the
// stalled one's time-out, but hands neither over, so the next pump ends both in the same frame.
TEST_F(ContentHostTest, SettlingEndsTransfersWithoutHandingThemOver) {
    std::ofstream(root / "remote" / "slow.bundle", std::ios::binary) << std::string(40000, 'b');
    host->SetBytesPerSecond(400000);  // about 0.1 s
    Engine::HttpDownloader downloader(0.3);
    auto slow = downloader.Start(ContentHost::BaseUrl(server) + "slow.bundle", root / "slow.part");
    // Both settling loops measure from this one start, so 10 s bounds the whole test and not each
    // transfer.
    const auto start = std::chrono::steady_clock::now();
    while (!downloader.Settle()) ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(slow->isDone());
    downloader.Pump();
    EXPECT_TRUE(slow->succeeded()) << slow->error();
    EXPECT_EQ(std::filesystem::file_size(root / "slow.part"), 40000u);

    host->SetFailure(ContentHost::Failure::Stall);
    auto stalled = downloader.Start(ContentHost::BaseUrl(server) + "slow.bundle", root / "stalled.part");
    while (!downloader.Settle()) ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(stalled->isDone());
    downloader.Pump();
    EXPECT_EQ(stalled->error(), "Request timeout");
    EXPECT_EQ(downloader.running(), 0);
}

TEST_F(ContentHostTest, KeysLeadingOutOfTheFolderAreRefused) {
    std::ofstream(root / "secret.txt") << "secret";
    std::filesystem::create_directories(root / "remote" / "textures");
    std::ofstream(root / "remote" / "textures" / "a.png") << "png";
    // The link itself lies inside the served folder and its key looks ordinary; what it resolves
    // to lies outside.
    std::filesystem::create_symlink(root / "secret.txt", root / "remote" / "link.txt");
    // Two of these keys, with the doubled slash and the backslash, are other spellings of a
    // picture that does exist. They are refused for their form, not because a file is absent.
    for (const char* key : {"../secret.txt", "textures/../../secret.txt", "/etc/passwd", ".hidden", "textures//a.png",
                            "textures\\a.png", "link.txt", ""})
        EXPECT_TRUE(host->FileOf(key).empty()) << key;
    // The plain spelling is found, which shows that the refusals above do not come from a host
    // that finds nothing.
    EXPECT_FALSE(host->FileOf("textures/a.png").empty());
}

}  // namespace ContentHostTest
