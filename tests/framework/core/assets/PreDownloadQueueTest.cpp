/*
 * Drives the loader's PreDownloadQueue through the DownloadTest fixture, where time and
 * downloading advance only as the tests call Frame. Bundles go in through TryAdd or
 * AddToQueueAsync, or through the loader's PreDownloadAndQueueAsync, and the tests then watch
 * pausing, the kind of network, held errors and counted sizes. A test that depends on the network
 * calls PollReachability first, because until then the queue counts as being on carrier data.
 * Results are read from the size still to be downloaded and from published events.
 */
#include <gtest/gtest.h>

#include "framework/core/assets/DownloadFixture.h"
#include "framework/core/assets/ScreenTools.h"

namespace PreDownloadQueueTest {
using namespace Tarnwick::Core;
using DownloadTesting::DownloadTest;
using Engine::New;
using Reach = NetworkReachability;

class QueueTest : public DownloadTest {
protected:
    PreDownloadQueue& queue() { return *loader->queue(); }
    /// Past the first reachability poll, which comes after 2 s of real time.
    void PollReachability(Reach reach) {
        // The value is set before the frames run, so the poll among them picks it up. The 50
        // frames together must pass the 2 s, so the count has to grow if a frame comes to stand
        // for less time.
        device->SetReachability(reach);
        for (int i = 0; i < 50; ++i) Frame();
    }
    // Asks the loader anew on each call, so it shows what is still missing from the cache: the
    // bundle's full size before the download and 0 after it.
    int64_t Remaining(const std::string& key) { return loader->GetDownloadSize({key}).Result(); }
};

// Pauses nest. After two of them the first resume returns false and leaves the queue paused, and
// the second returns true and frees it. A resume at zero is refused and is not remembered, so the
// next pause still takes effect.
TEST_F(QueueTest, PauseCounterCountsPausesAndResumes) {
    EXPECT_FALSE(queue().RequestPauseChange(false));  // nothing to resume
    EXPECT_FALSE(queue().isPaused());
    EXPECT_TRUE(queue().RequestPauseChange(true));
    EXPECT_TRUE(queue().RequestPauseChange(true));
    EXPECT_FALSE(queue().RequestPauseChange(false));
    EXPECT_TRUE(queue().isPaused());
    EXPECT_TRUE(queue().RequestPauseChange(false));
    EXPECT_FALSE(queue().isPaused());
}

TEST_F(QueueTest, LimitFollowsTheNetworkAfterTheFirstPoll) {
    // Two different limits show which one was picked. The last check needs no new poll:
    // simulateCarrierData overrides the Wi-Fi connection already found.
    loader->limitCellular = 8;
    loader->limitWifi = 9;
    EXPECT_EQ(loader->GetDownloadLimit(), 8);  // not polled yet: carrier data
    PollReachability(Reach::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(queue().hasWifiConnection());
    EXPECT_EQ(loader->GetDownloadLimit(), 9);
    loader->simulateCarrierData = true;
    EXPECT_EQ(loader->GetDownloadLimit(), 8);
}

TEST_F(QueueTest, WifiOnlyContentWaitsOnCarrierDataWhileRequestedContentGoesAhead) {
    AddBundle("offerArt", 3000);
    AddBundle("heroArt", 2000);
    PollReachability(Reach::ReachableViaCarrierDataNetwork);
    queue().StartQueue();
    queue().TryAdd({"offerArt"});
    // Enough frames to fetch 3000 bytes if the queue were willing, so an unchanged size means that
    // it is waiting and not merely slow.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(queue().waitingForWifi());
    EXPECT_EQ(Remaining("offerArt"), 3000);
    EXPECT_EQ(queue().totalSize(), 3000);

    auto args = New<DownloadArgs>();
    args->askUser = false;
    auto wanted = loader->PreDownloadAndQueueAsync({"heroArt"}, args);
    ASSERT_EQ(Published<AssetDownloadEventQueued>().size(), 1u);
    EXPECT_EQ(Published<AssetDownloadEvent>().size(), 1u);  // base-class listeners hear it too
    RunUntilDone(wanted);
    EXPECT_TRUE(wanted.Result());
    EXPECT_EQ(Remaining("heroArt"), 0);
    // Leave to use carrier data belongs to the request for heroArt, not to the queue: once that
    // one is done, offerArt goes on waiting.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(queue().waitingForWifi());
    EXPECT_EQ(Remaining("offerArt"), 3000);

    PollReachability(Reach::ReachableViaLocalAreaNetwork);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(Remaining("offerArt"), 0);
    EXPECT_EQ(queue().finishedRequests(), 2);
    // The 3000 bytes of offerArt and the 2000 of heroArt, so the waiting time cost no progress and
    // counted nothing twice.
    EXPECT_EQ(queue().downloadedSize(), 5000);
    EXPECT_EQ(ScreenTools::requestCount(), 0u);
}

TEST_F(QueueTest, SameBundleAddedTwiceSharesOneRequest) {
    AddBundle("map", 3000);
    // The flag is whether carrier data may be used. The second call, with true, raises it on the
    // shared request, so the first caller's download is allowed there too. The size stays 3000,
    // not 6000.
    auto first = queue().AddToQueueAsync({"map"}, false).Result();
    auto second = queue().AddToQueueAsync({"map"}, true).Result();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->requests()[0], second->requests()[0]);
    EXPECT_TRUE(first->requests()[0]->downloadOnCellular);
    EXPECT_EQ(queue().totalSize(), 3000);
    EXPECT_EQ(queue().totalRequests(), 1.0f);
    queue().TryAdd({"map"});  // already has a request
    EXPECT_EQ(queue().totalRequests(), 1.0f);
}

TEST_F(QueueTest, HeldErrorStopsTheQueueUntilAnswered) {
    AddBundle("map", 3000);
    // Moving the file out of the remote folder makes the download fail while the catalogue still
    // lists the bundle.
    std::filesystem::rename(root / "remote" / "map.bundle", root / "map.bundle");
    PollReachability(Reach::ReachableViaLocalAreaNetwork);
    // Declared before the subscription, so it is destroyed after it; the lambda writes to it by
    // reference.
    std::vector<Engine::Ref<AssetDownloadError>> seen;
    auto watch =
        queue().error().Subscribe([&](const Engine::Ref<AssetDownloadError>& error) { seen.push_back(error); });
    queue().StartQueue();
    queue().TryAdd({"map"});
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_TRUE(queue().error().value());
    EXPECT_TRUE(Published<AssetDownloadError>().empty());  // held, not published
    // The file has to be back before the answer, or the retry would fail as well and the queue
    // would hold an error again.
    std::filesystem::rename(root / "map.bundle", root / "remote" / "map.bundle");
    queue().error().value()->Cancel();  // either answer lets the queue retry
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(queue().error().value());
    EXPECT_EQ(Remaining("map"), 0);
    EXPECT_EQ(seen.size(), 4u);  // none, none again from the start, the error, none
}

TEST_F(QueueTest, QueuedRequestWaitsWhilePausedAndEndsOnCancel) {
    AddBundle("map", 3000);
    PollReachability(Reach::ReachableViaLocalAreaNetwork);
    queue().StartQueue();
    queue().RequestPauseChange(true);
    auto args = New<DownloadArgs>();
    args->askUser = false;
    auto wanted = loader->PreDownloadAndQueueAsync({"map"}, args);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(wanted.IsDone());
    EXPECT_TRUE(queue().actualQueuedRequest);
    // Cancelling ends the caller's wait with false and clears actualQueuedRequest, even though the
    // queue is paused and nothing has been downloaded.
    Published<AssetDownloadEventQueued>()[0]->CancelDownload();
    RunUntilDone(wanted);
    EXPECT_FALSE(wanted.Result());
    EXPECT_FALSE(queue().actualQueuedRequest);
    queue().RequestPauseChange(false);  // the request stays queued and downloads all the same
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Remaining("map"), 0);
}

TEST_F(QueueTest, PackBundleAlreadyCountedNeverBecomesARequest) {
    auto catalog = New<Engine::Catalog>("packs");
    std::vector<Engine::Ref<Engine::ResourceLocation>> bundles;
    for (const char* name : {"packA", "packB", "packC"})
        bundles.push_back(New<Engine::ResourceLocation>(name, name, "bundle",
                                                        std::vector<Engine::Ref<Engine::ResourceLocation>>{},
                                                        New<DownloadTesting::PackSize>("pack", 3000)));
    catalog->Add(New<Engine::ResourceLocation>("level", "level", "scene", bundles));
    Engine::Assets::AddCatalog(catalog);
    auto queued = queue().AddToQueueAsync({"level"}, false).Result();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->requests().size(), 1u);
    // The three bundles share one pack of 3000 bytes. The first carries the whole size and becomes
    // the request; the other two add neither a request nor a byte, where GetDownloadSize on the
    // same layout gives 3002.
    EXPECT_EQ(queued->size, 3000);
}

}  // namespace PreDownloadQueueTest
