/*
 * Pins down the rules around a download: how failure text maps to an error type, that a question
 * takes one answer, the default options, the free space check and the stacking of sleep timeouts.
 * The first three groups work on plain event objects. The last two need the fixture, whose test
 * device supplies the free space and records the timeout that was set.
 */
#include <gtest/gtest.h>

#include "framework/core/assets/DownloadFixture.h"
#include "framework/core/assets/ScreenTools.h"

namespace DownloadRulesTest {
using namespace Tarnwick::Core;
using DownloadTesting::DownloadTest;

TEST(DownloadErrorTest, FailureMessagesAreClassified) {
    struct Case {
        const char* message;
        AssetDownloadErrorType expected;
    };
    // The rows fix precedence and letter case. A text that matches both groups, such as "Cannot
    // connect: request aborted", counts as a timeout. Timeout words match in any case, while
    // "CANNOT CONNECT" in capitals is not recognised and stays Unknown.
    const Case cases[] = {
        {"Cannot connect to destination host", AssetDownloadErrorType::CanNotReachDestination},
        {"unknown destination host", AssetDownloadErrorType::CanNotReachDestination},
        {"Request timeout", AssetDownloadErrorType::TimeOut},
        {"Request aborted", AssetDownloadErrorType::TimeOut},
        {"Cannot connect: request aborted", AssetDownloadErrorType::TimeOut},
        {"CANNOT CONNECT", AssetDownloadErrorType::Unknown},
        {"Request TIMEOUT", AssetDownloadErrorType::TimeOut},
        {"it took a long Time Out there", AssetDownloadErrorType::TimeOut},
        {"not found", AssetDownloadErrorType::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetDownloadError(c.message, true, true).errorType, c.expected) << c.message;
}

TEST(DownloadErrorTest, TakesOneAnswer) {
    AssetDownloadError full(AssetDownloadErrorType::NotEnoughDiskSpace, false, true);
    EXPECT_EQ(full.error(), "");
    EXPECT_STREQ(NameOf(full.errorType), "NotEnoughDiskSpace");
    EXPECT_FALSE(full.canRetry());
    // Cancelling completes the input task with false. The task can be completed once, so a second
    // answer throws CompletionError instead of replacing the first.
    full.Cancel();
    EXPECT_FALSE(full.waitForInput().task().Result());
    EXPECT_THROW(full.Retry(), Engine::CompletionError);

    AssetDownloadEvent question(10, Engine::New<DownloadArgs>());
    question.Ok();
    EXPECT_THROW(question.Cancel(), Engine::CompletionError);
    question.DownloadFinished();  // no handler: nothing happens
}

TEST(DownloadErrorTest, NewOptionsAskAndKeepTheScreenAwake) {
    DownloadArgs args;
    EXPECT_TRUE(args.askUser);
    EXPECT_TRUE(args.canCancelOnError);
    EXPECT_FALSE(args.canCancelInProgress);
    EXPECT_FALSE(args.backgroundDownload);
    EXPECT_TRUE(args.disablePowerSaveMode);
    EXPECT_TRUE(args.debugName.empty() && args.dialogText.empty() && args.additionalText.empty());
    EXPECT_FALSE(args.cancellationToken().IsCancellationRequested());

    // Both events below get default options, where canCancelInProgress is false. The queued event
    // can be cancelled regardless; the plain one cannot.
    auto queued = Engine::New<AssetDownloadEventQueued>(5, Engine::New<DownloadArgs>());
    EXPECT_TRUE(queued->canCancelDownload());
    EXPECT_FALSE(AssetDownloadEvent(5, Engine::New<DownloadArgs>()).canCancelDownload());
}

TEST_F(DownloadTest, FreeSpaceRuleNeedsThreeTimesTheSizeUpTo500Megabytes) {
    struct Case {
        int32_t freeMegabytes;
        float downloadMegabytes;
        bool tooFull;
    };
    // The space required is the smaller of three times the download and 500 MB, and having exactly
    // that much is enough. For 100 MB it is 300, so 299 fails and 300 passes; for 400 MB it is 500
    // rather than 1200. A download of 0 needs 0, so even a full device passes.
    const Case cases[] = {{299, 100, true}, {300, 100, false}, {500, 400, false}, {499, 2048, true}, {0, 0, false}};
    for (const Case& c : cases) {
        device->SetFreeMegabytes(c.freeMegabytes);
        EXPECT_EQ(loader->CheckForFreeSpace(c.downloadMegabytes), c.tooFull)
            << c.freeMegabytes << " MB free for " << c.downloadMegabytes;
    }
    EXPECT_EQ(CountLines("Free disk space: 0 Cache free size:"), 1u);
}

TEST_F(DownloadTest, SleepRequestsStack) {
    Engine::Ref<ScreenTools::ScreenSleepRequest> a, b;
    ScreenTools::ForceSetSleepTimeout(a, -1, true);
    ScreenTools::ForceSetSleepTimeout(b, 30, false);
    EXPECT_EQ(device->sleepTimeout(), 30);
    a->Dispose();  // not the newest: B stays in force
    EXPECT_EQ(device->sleepTimeout(), 30);
    // The request below it has already ended, so no request is left and the timeout returns to the
    // system setting rather than to the -1 of A.
    b->Dispose();
    EXPECT_EQ(device->sleepTimeout(), ScreenTools::kSystemSetting);

    ScreenTools::ForceSetSleepTimeout(a, -1, false);
    ScreenTools::ForceSetSleepTimeout(b, 30, false);
    // This time A is still open underneath, so its -1 comes back into force.
    b->Dispose();
    EXPECT_EQ(device->sleepTimeout(), -1);
    b->Dispose();  // a second end does nothing
    EXPECT_EQ(device->sleepTimeout(), -1);

    Engine::Ref<ScreenTools::ScreenSleepRequest> alone;
    ScreenTools::ForceSetSleepTimeout(alone, 60, true);  // drops A, whose owner never ends it
    EXPECT_EQ(ScreenTools::requestCount(), 1u);
    alone->Dispose();
    EXPECT_EQ(device->sleepTimeout(), ScreenTools::kSystemSetting);
    // Set directly on the device as a marker: if ending the dropped request A wrote any timeout,
    // the 15 would be lost.
    device->SetSleepTimeout(15);
    a->Dispose();  // nothing is left to end
    EXPECT_EQ(device->sleepTimeout(), 15);
}

}  // namespace DownloadRulesTest
