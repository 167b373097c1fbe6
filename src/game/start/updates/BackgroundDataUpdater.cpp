/*
 * Polls once a second from construction until cancelled, and runs the feature's load task when a
 * reload is due. CheckAsync awaits each reload before it waits again, so two reloads of one
 * updater never overlap. The data pointer is not owned and must stay valid while the polling runs.
 */
#include "game/start/updates/BackgroundDataUpdater.h"

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

BackgroundDataUpdater::BackgroundDataUpdater(Engine::Ref<PlayerManager> playerManager,
                                             Tarnwick::Core::EventAggregator& eventAggregator,
                                             const IBackgroundUpdatableData* data, LoadTask loadTask)
    : m_Presence(std::move(playerManager), eventAggregator), m_Data(data), m_LoadTask(std::move(loadTask)) {
    CheckAsync(m_CancellationToken.Token()).Forget();
}

void BackgroundDataUpdater::Dispose() {
    m_Presence.Dispose();
    m_CancellationToken.Cancel();
}

Engine::Task<> BackgroundDataUpdater::CheckAsync(Engine::CancellationToken token) {
    co_await m_Presence.playerManager()->waitForPlayerData();
    while (!token.IsCancellationRequested()) {
        co_await Engine::Wait::Seconds(1.0, token);
        if (m_Presence.playerDataBusy() || !m_Presence.inMenu()) continue;
        // A forced reload asked for outside the menu or during a full load stays pending, as the
        // checks above leave the flag alone.
        if (!m_Data->shouldGetNewData() && !m_ForceNewData) continue;
        // Cleared before the reload, so that a ForceNewData call made while it runs still counts
        // for the next poll.
        m_ForceNewData = false;
        co_await ReloadAsync();
    }
}

Engine::Task<> BackgroundDataUpdater::ReloadAsync() {
    m_IsLoadingInternal.SetValue(true);
    bool failed = false;
    try {
        co_await m_LoadTask();
        co_await Engine::Wait::NextFrame();
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        // The spinner must end; the check ends too, as a reload is never retried.
        Engine::Log::Exception(error, "a background data reload");
        failed = true;
    }
    m_IsLoadingInternal.SetValue(false);
    // Ends the loop in CheckAsync, which tests this same source's token.
    if (failed) m_CancellationToken.Cancel();
}

}  // namespace Kelvo
