/*
 * Follows a direct PreDownload from the question to the user through the progress events to its
 * result, with refusal, failure, full storage and cancelling on the way. The tests answer by
 * calling methods on the published event objects and step the download with Frame or RunUntilDone.
 * While such a download runs, the background queue is paused and the screen is kept awake, and the
 * tests check that both are undone when it ends.
 */
#include <gtest/gtest.h>

#include "framework/core/assets/DownloadFixture.h"
#include "framework/core/assets/ScreenTools.h"

namespace PreDownloadTest {
using namespace Tarnwick::Core;
using DownloadTesting::DownloadTest;
using Engine::New;
using Engine::Ref;

class PreDownloadTest : public DownloadTest {
protected:
    // Values come in the order of publishing, over the attempts made since published was last
    // cleared, so a retry shows up as a second run within the same list.
    std::vector<float> Progress() const {
        std::vector<float> values;
        for (const auto& event : Published<AssetDownloadProgressEvent>()) values.push_back(event->progress());
        return values;
    }
};

TEST_F(PreDownloadTest, AskedDownloadMovesBytesOverFramesAndSurvivesARestart) {
    AddBundle("heroAres", 5000);
    // Set up before PreDownload, so that the question finds its answer when it is published;
    // without one the download would have no go-ahead.
    AnswerEach<AssetDownloadEvent>([](AssetDownloadEvent& question) { question.Ok(); });
    EXPECT_TRUE(loader->AddressExists("heroAres"));
    EXPECT_FALSE(loader->AddressExists("heroNobody"));
    EXPECT_EQ(loader->GetDownloadSize({"heroAres"}).Result(), 5000);

    auto args = New<DownloadArgs>();
    auto download = loader->PreDownload({"heroAres"}, args);
    Frame();
    EXPECT_TRUE(loader->queue()->isPaused());
    EXPECT_EQ(device->sleepTimeout(), ScreenTools::kNeverSleep);
    RunUntilDone(download);
    ASSERT_TRUE(download.Result());
    EXPECT_FALSE(loader->queue()->isPaused());
    EXPECT_EQ(device->sleepTimeout(), ScreenTools::kSystemSetting);
    // 5000 bytes at 1000 a frame take five steps. The size check is an ASSERT because front() on
    // an empty vector is undefined.
    const auto progress = Progress();
    ASSERT_GE(progress.size(), 5u);  // 1000 bytes a frame
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(Published<AssetDownloadEvent>().size(), 1u);
    EXPECT_EQ(Published<AssetDownloadEvent>()[0]->size(), 5000);

    // Stands in for a restart: the engine's state is dropped but the same cache folder is given
    // again. The catalogue is lost with the state, so the bundle is added once more, and a size of
    // 0 then shows that the cached file was found on disk.
    Engine::Assets::ResetForTests();
    Engine::Assets::Initialize({{}, root / "cache", New<Engine::FileDownloader>(1000)});
    AddBundle("heroAres", 5000);
    EXPECT_EQ(loader->GetDownloadSize({"heroAres"}).Result(), 0);
    // Drops the events of the first download, so that the empty check covers just the second call.
    published.clear();
    EXPECT_TRUE(loader->PreDownload({"heroAres"}, New<DownloadArgs>()).Result());  // nothing to do, at once
    EXPECT_TRUE(published.empty());
}

TEST_F(PreDownloadTest, SmallDownloadStartsUnasked) {
    AddBundle("icons", 3000);
    loader->limitCellular = 4000;
    loader->limitWifi = 100;  // not used: no reachability poll has come yet
    auto args = New<DownloadArgs>();
    auto download = loader->PreDownload({"icons"}, args);
    // The loader writes its decision into the caller's own args: 3000 is below the limit of 4000,
    // so no question is asked. Had the Wi-Fi limit of 100 been used, 3000 would have been above
    // it. The event is still published, with askUser false.
    EXPECT_FALSE(args->askUser);
    ASSERT_EQ(Published<AssetDownloadEvent>().size(), 1u);
    EXPECT_FALSE(Published<AssetDownloadEvent>()[0]->askUser());
    RunUntilDone(download);
    EXPECT_TRUE(download.Result());
}

TEST_F(PreDownloadTest, RefusedQuestionDownloadsNothing) {
    AddBundle("icons", 3000);
    AnswerEach<AssetDownloadEvent>([](AssetDownloadEvent& question) { question.Cancel(); });
    auto download = loader->PreDownload({"icons"}, New<DownloadArgs>());
    // The refusal takes effect within a frame. It must leave no trace: no progress, no screen
    // request, no paused queue and the full 3000 bytes still to fetch.
    Frame();
    EXPECT_FALSE(download.Result());
    EXPECT_TRUE(Progress().empty());
    EXPECT_EQ(ScreenTools::requestCount(), 0u);
    EXPECT_FALSE(loader->queue()->isPaused());
    EXPECT_EQ(loader->GetDownloadSize({"icons"}).Result(), 3000);
}

TEST_F(PreDownloadTest, FailedAttemptWaitsForRetryAndStartsAfresh) {
    AddBundle("map", 2500);
    std::filesystem::rename(root / "remote" / "map.bundle", root / "map.bundle");
    // 1 << 20 is 1048576 bytes, well above the 2500 of the bundle, so the download starts without
    // a question and needs no answer here.
    loader->limitCellular = 1 << 20;
    auto args = New<DownloadArgs>();
    args->canCancelOnError = false;
    auto download = loader->PreDownload({"map"}, args);
    // The bound of 10 frames is needed because this download does not finish until the error is
    // answered.
    RunUntilDone(download, 10);
    ASSERT_FALSE(download.IsDone());  // waits for the answer without limit
    auto errors = Published<AssetDownloadError>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0]->canRetry());
    EXPECT_FALSE(errors[0]->canCancel());
    const auto progress = Progress();
    // The failed attempt reports 0 twice and nothing higher, which puts the first report of the
    // next attempt at index 2.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 0.0f), 2);

    // Restored before Retry, since the new attempt reads the remote file again.
    std::filesystem::rename(root / "map.bundle", root / "remote" / "map.bundle");
    errors[0]->Retry();
    RunUntilDone(download);
    EXPECT_TRUE(download.Result());
    EXPECT_EQ(Progress()[2], 0.0f);  // the new attempt starts from 0
    EXPECT_EQ(loader->GetDownloadSize({"map"}).Result(), 0);
}

TEST_F(PreDownloadTest, FullStorageRefusesUnlessInTheBackground) {
    AddBundle("map", 2500);
    // With no free space the call fails at once, without a frame and before any question. A retry
    // is not offered for this error. In the background the same download is not held up by the
    // reported space and publishes nothing, neither question nor progress nor error.
    device->SetFreeMegabytes(0);
    EXPECT_FALSE(loader->PreDownload({"map"}, New<DownloadArgs>()).Result());
    auto errors = Published<AssetDownloadError>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->errorType, AssetDownloadErrorType::NotEnoughDiskSpace);
    EXPECT_FALSE(errors[0]->canRetry());
    EXPECT_TRUE(Published<AssetDownloadEvent>().empty());

    published.clear();
    auto args = New<DownloadArgs>();
    args->backgroundDownload = true;
    auto download = loader->PreDownload({"map"}, args);
    RunUntilDone(download);
    EXPECT_TRUE(download.Result());
    EXPECT_TRUE(published.empty());
}

TEST_F(PreDownloadTest, CancellingAbortsWithoutAnError) {
    // At 1000 bytes a frame this takes about 50 frames, so the download is still under way after
    // the two frames below.
    AddBundle("map", 50000);
    loader->limitCellular = 1 << 20;
    auto args = New<DownloadArgs>();
    auto download = loader->PreDownload({"map"}, args);
    Frame();
    Frame();
    Published<AssetDownloadEvent>()[0]->CancelDownload();
    RunUntilDone(download);
    EXPECT_FALSE(download.Result());
    EXPECT_TRUE(Published<AssetDownloadError>().empty());
    // A cancelled download must give back its screen request and its pause of the queue just like
    // a finished one, or the device would stay awake and the queue stand still.
    EXPECT_EQ(ScreenTools::requestCount(), 0u);
    EXPECT_FALSE(loader->queue()->isPaused());
}

TEST_F(PreDownloadTest, PackBehindThreeBundlesCountsOnce) {
    auto catalog = New<Engine::Catalog>("packs");
    std::vector<Ref<Engine::ResourceLocation>> bundles;
    for (const char* name : {"packA", "packB", "packC"})
        bundles.push_back(New<Engine::ResourceLocation>(name, name, "bundle",
                                                        std::vector<Ref<Engine::ResourceLocation>>{},
                                                        New<DownloadTesting::PackSize>("pack", 3000)));
    catalog->Add(New<Engine::ResourceLocation>("level", "level", "scene", bundles));
    Engine::Assets::AddCatalog(catalog);
    // The first bundle carries the pack's 3000 bytes and each of the other two counts 1, so 3000 +
    // 1 + 1 = 3002.
    EXPECT_EQ(loader->GetDownloadSize({"level"}).Result(), 3002);
    EXPECT_EQ(CountLines("with size: 0.00"), 1u);  // one log line listing all three
    // Takes the newest log line, so nothing may be logged between the size request and this point.
    const std::string& line = lines[lines.size() - 1];
    EXPECT_NE(line.find("packA"), std::string::npos);
    EXPECT_NE(line.find("packC"), std::string::npos);
}

}  // namespace PreDownloadTest
