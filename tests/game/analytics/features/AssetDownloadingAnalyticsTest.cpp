/*
 * Checks that a download question is followed from its publication to the end of its download, and
 * no further than the life of its reporter. The reporter hears questions on the bus and then
 * depends on callbacks from the question itself, which can outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/assets/DownloadEvents.h"
#include "game/analytics/AnalyticsReceivers.h"
#include "game/analytics/features/AssetDownloadingAnalytics.h"

namespace Kelvo {

namespace {

// Receivers are not told apart, so an event sent to both would be listed twice.
std::vector<std::string> Names(const Receivers& phone) {
    std::vector<std::string> names;
    for (const auto& call : phone.calls()) names.push_back(call.name);
    return names;
}

Engine::Ref<Tarnwick::Core::AssetDownloadEvent> Question() {
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "mission-2";
    return Engine::New<Tarnwick::Core::AssetDownloadEvent>(3 * 1048576, args);
}

}  // namespace

TEST(AssetDownloadingAnalyticsTest, AnAnsweredQuestionReportsItsDownloadOnlyWhileItsReporterLives) {
    auto consent = Engine::New<FixedConsent>();
    auto phone = Engine::New<Receivers>();
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    auto manager = MakeAnalyticsManager(consent, phone);
    consent->GiveConsent(7);
    auto reporter = Engine::New<AssetDownloadingAnalytics>(*manager, nullptr, *bus);
    const auto followed = Question();
    // Publishing the question gives "download_dialog"; accepting it adds nothing by itself, and
    // the finished download gives the second event.
    bus->Publish(followed);
    followed->Ok();
    followed->DownloadFinished();
    EXPECT_EQ(Names(*phone), (std::vector<std::string>{"download_dialog", "download_finished"}));

    // A question still open when the reporter goes (a withdrawn consent) is answered into the void.
    const auto accepted = Question();
    const auto declined = Question();
    bus->Publish(accepted);
    bus->Publish(declined);
    // One question is accepted while the reporter lives and the other is still unanswered, so both
    // stages are open when it goes.
    accepted->Ok();
    reporter->Dispose();
    // Dropping the reference after Dispose matters: a callback left on a question would now reach
    // a reporter that this test no longer keeps alive.
    reporter = {};
    accepted->DownloadFinished();
    declined->Cancel();
    EXPECT_EQ(Names(*phone),
              (std::vector<std::string>{"download_dialog", "download_finished", "download_dialog", "download_dialog"}));
}

}  // namespace Kelvo
