/*
 * Turns download questions and errors from the bus into analytics events. A question is reported
 * by ShowDialog; a coroutine then waits for the player's answer and hooks the download's signals,
 * which come back through ReportEnd. A refusal goes through Cancelled, an error straight to
 * OnAssetDownloadError. These senders share m_Parameters, so each calls UpdateParameters first and
 * sets its own keys afterwards.
 */
#include "game/analytics/features/AssetDownloadingAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/events/EventAggregator.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/session/SessionAnalytics.h"
#include "game/start/events/AssetsPredownloadEvent.h"

namespace Kelvo {

namespace {

// Bytes in one mebibyte, 1024 * 1024; a double, so that the division in ShowDialog keeps its
// fraction.
constexpr double kBytesPerMebibyte = 1048576.0;

// Subscribes a handler wrapped in a catch. The handler is copied into the subscription, so
// whatever it captures must stay valid until the returned Disposable is released; the callers here
// capture this and put the result in the reporter's own disposables.
template <class T, class Handler>
Engine::Disposable Listen(Tarnwick::Core::EventAggregator& events, AnalyticsBase* owner, Handler handler) {
    return events.Subscribe<T>(owner, [handler](const Engine::Ref<T>& event) {
        // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
        try {
            handler(event);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "AssetDownloadingAnalytics");
        }
    });
}

}  // namespace

AssetDownloadingAnalytics::AssetDownloadingAnalytics(AnalyticsManager& analyticsManager,
                                                     Engine::Ref<SessionAnalytics> session,
                                                     Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager), m_Session(std::move(session)) {
    m_EventName = "";
    // The Ref itself is passed on, not the object, because the coroutine has to keep the question
    // alive long after this handler returns.
    disposables().Add(Listen<Tarnwick::Core::AssetDownloadEvent>(
        events, this,
        [this](const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& question) { OnAssetDownload(question); }));
    disposables().Add(Listen<Tarnwick::Core::AssetDownloadError>(
        events, this,
        [this](const Engine::Ref<Tarnwick::Core::AssetDownloadError>& error) { OnAssetDownloadError(*error); }));
    disposables().Add(Listen<AssetsPredownloadEvent>(
        events, this, [this](const Engine::Ref<AssetsPredownloadEvent>& question) { OnAssetPreDownload(question); }));
    // Starting values for the common keys; UpdateParameters overwrites all of them but "os", which
    // is set just this once.
    m_Parameters.Set("player_id", std::string());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("error_message", std::string());
}

// Refreshes the common keys before an event. Blanking the error message and resetting the batch
// flag keeps an earlier failure or batch download from marking the next event. Keys such as
// "dialog_id" and "download_size" are left alone, so a later finish or cancel still carries those
// of the latest dialog.
void AssetDownloadingAnalytics::UpdateParameters() {
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("error_message", std::string());
    m_Parameters.Set("batch_download", false);
}

// The event name comes in as an argument and goes to the manager directly, so m_EventName plays no
// part in these events.
void AssetDownloadingAnalytics::Report(const char* eventName) {
    manager.ReportCustomEvent(eventName, m_Parameters, AnalyticSites::Firebase);
}

void AssetDownloadingAnalytics::ShowDialog(const std::string& debugName, int64_t size) {
    UpdateParameters();
    // The time in seconds tells repeated dialogs of one name apart: "map" asked at second 1700
    // becomes "map-1700". Two within the same second share an id.
    m_Parameters.Set("dialog_id", debugName + "-" + std::to_string(Engine::Calendar::gameSeconds()));
    // Sent in mebibytes: 5242880 bytes become 5.0. The division is done in double and narrowed to
    // float last.
    m_Parameters.Set("download_size", static_cast<float>(static_cast<double>(size) / kBytesPerMebibyte));
    Report("download_dialog");
}

void AssetDownloadingAnalytics::ReportEnd(const char* eventName, float startTime, bool batch) {
    // Called by the download's own signals: a failure here must not reach the loader.
    try {
        UpdateParameters();
        // Must follow UpdateParameters, which has just set the flag to false.
        if (batch) m_Parameters.Set("batch_download", true);
        // Elapsed seconds on the real-time clock, so startTime has to be a reading of that same
        // clock.
        m_Parameters.Set("download_time", static_cast<float>(Engine::Time::realtimeSinceStartup() - startTime));
        Report(eventName);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AssetDownloadingAnalytics");
    }
}

void AssetDownloadingAnalytics::OnAssetDownload(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& question) {
    ShowDialog(question->debugName(), question->size());
    // A question below the loader's limit is never put to the player, so nothing waits for its answer.
    if (question->askUser()) FollowDownloadAsync(Engine::Weak<AssetDownloadingAnalytics>(this), question).Forget();
}

void AssetDownloadingAnalytics::Cancelled() {
    UpdateParameters();
    Report("download_cancelled");
}

Engine::Task<> AssetDownloadingAnalytics::FollowDownloadAsync(
    Engine::Weak<AssetDownloadingAnalytics> self, Engine::Ref<Tarnwick::Core::AssetDownloadEvent> question) {
    // The coroutine holds the question by Ref while it waits, but the reporter just weakly.
    // Locking after the wait lets the reporter go away in the meantime; the answer is then dropped
    // without an event.
    const bool accepted = co_await question->waitForInput().task();
    const auto reporter = self.Lock();
    if (!reporter) co_return;
    if (!accepted) {
        reporter->Cancelled();
        co_return;
    }
    const float startTime = question->starTime();
    // The handler copies the start time instead of capturing the question, which would otherwise
    // own a handler that owns it in turn.
    question->Finished.Add(reporter.get(), [self, startTime] {
        if (const auto alive = self.Lock()) alive->ReportEnd("download_finished", startTime, false);
    });
}

void AssetDownloadingAnalytics::OnAssetPreDownload(const Engine::Ref<AssetsPredownloadEvent>& question) {
    // The question learns the size chosen only from the answer; the dialog shows the mission's own download.
    ShowDialog(question->debugName, question->normalSize());
    FollowPreDownloadAsync(Engine::Weak<AssetDownloadingAnalytics>(this), question).Forget();
}

// The same wait as in FollowDownloadAsync, but the answer has more than two outcomes: Close is a
// refusal, DownloadAll starts a batch, and any other value counts as a normal download.
Engine::Task<> AssetDownloadingAnalytics::FollowPreDownloadAsync(Engine::Weak<AssetDownloadingAnalytics> self,
                                                                 Engine::Ref<AssetsPredownloadEvent> question) {
    const auto answer = co_await question->waitForInput().task();
    const auto reporter = self.Lock();
    if (!reporter) co_return;
    if (answer == AssetsPredownloadEvent::CloseAction::Close) {
        reporter->Cancelled();
        co_return;
    }
    const bool batch = answer == AssetsPredownloadEvent::CloseAction::DownloadAll;
    const float startTime = question->starTime();
    question->Finished.Add(reporter.get(), [self, startTime, batch] {
        if (const auto alive = self.Lock()) alive->ReportEnd("download_finished", startTime, batch);
    });
    // A download stopped after it was accepted shares its event name with a refused question, but
    // goes through ReportEnd and so gets its download time and batch flag.
    question->Cancelled.Add(reporter.get(), [self, startTime, batch] {
        if (const auto alive = self.Lock()) alive->ReportEnd("download_cancelled", startTime, batch);
    });
}

void AssetDownloadingAnalytics::OnAssetDownloadError(const Tarnwick::Core::AssetDownloadError& error) {
    UpdateParameters();
    const std::string kind = Tarnwick::Core::NameOf(error.errorType);
    // Set after UpdateParameters, which blanks this key. Both error keys receive the same name of
    // the error type.
    m_Parameters.Set("error_message", kind);
    m_Parameters.Set("error_exception", kind);
    Report("download_failed");
}

}  // namespace Kelvo
