/*
 * Sleeps until the moment the data names, runs the feature's callback and then asks the data for
 * the next moment. StartCheck begins a watch and replaces the previous one; the watch ends by
 * itself when no change is coming or the change lies beyond midnight. The data pointer is not
 * owned and must outlive the watch.
 */
#include "game/start/updates/DataStateChangeAwaiter.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "game/model/data/core/ServerTime.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

namespace {

// Added to the wait so that the callback runs shortly after the change rather than just before it.
constexpr double kMarginSeconds = 0.3;

// Formats a non-negative duration for the log: 3725 seconds gives 01:02:05.
std::string Clock(int32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace

DataStateChangeAwaiter::DataStateChangeAwaiter(Engine::Ref<PlayerManager> playerManager,
                                               Tarnwick::Core::EventAggregator& eventAggregator,
                                               const IStateChangeData* data, StateChanged stateChanged,
                                               std::string dataName)
    : m_Presence(std::move(playerManager), eventAggregator),
      m_Data(data),
      m_StateChanged(std::move(stateChanged)),
      m_DataName(std::move(dataName)) {}

void DataStateChangeAwaiter::StartCheck() {
    // The old watch must be cancelled before emplace replaces its source, or it would run on
    // beside the new one.
    Cancel();
    m_CancellationTokenSource.emplace();
    WatchAsync(m_CancellationTokenSource->Token()).Forget();
}

void DataStateChangeAwaiter::Dispose() {
    m_Presence.Dispose();
    Cancel();
}

void DataStateChangeAwaiter::Cancel() {
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
}

Engine::Task<> DataStateChangeAwaiter::WatchAsync(Engine::CancellationToken token) {
    co_await m_Presence.playerManager()->waitForPlayerData();
    co_await Engine::Wait::Seconds(1.0, token);
    while (!token.IsCancellationRequested()) {
        const int32_t seconds = m_Data->timeTillStateChange();
        if (seconds < 0) {
            Engine::Log::Info("{} - no next state change", m_DataName);
            co_return;
        }
        // With 7200 seconds to the change and 3600 to midnight the watch ends here; a change
        // exactly at midnight is still awaited.
        if (seconds > m_Presence.playerManager()->serverTime()->timeTillMidnight()) {
            Engine::Log::Info("{} - next state change after midnight", m_DataName);
            co_return;
        }
        Engine::Log::Info("{} - next state change in {}", m_DataName, Clock(seconds));
        try {
            // Cancellation is caught here so that the check below can log it before the watch
            // ends.
            co_await Engine::Wait::RealSeconds(seconds + kMarginSeconds, token);
        } catch (const Engine::TaskCanceled&) {
        }
        if (token.IsCancellationRequested()) {
            Engine::Log::Info("{} - next state change cancelled", m_DataName);
            co_return;
        }
        // A change that falls outside the menu or into a full load is skipped, not queued; the
        // loop goes on with whatever time the data reports next.
        if (!m_Presence.playerDataBusy() && m_Presence.inMenu()) co_await m_StateChanged();
        // Keeps the loop from spinning while the data still reports zero seconds.
        co_await Engine::Wait::Seconds(1.0, token);
    }
}

}  // namespace Kelvo
