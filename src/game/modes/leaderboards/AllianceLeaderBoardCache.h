#pragma once
#include <optional>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Wait.h"
#include "game/modes/leaderboards/LeaderBoardCache.h"

namespace Kelvo {

/// A cache of alliance leaderboards that asks again for the one last read, every `reloadSeconds`, while its
/// screens are open. The concrete caches start and stop the loop as their screens show and hide.
template <class T>
class AllianceLeaderBoardCache : public LeaderBoardCache<T> {
public:
    void Dispose() override {
        LeaderBoardCache<T>::Dispose();
        StopUpdatingAlliances();
    }

    bool isUpdating() const { return m_RefreshDataCancellationToken.has_value(); }
    const std::string& updatingLeaderboardId() const { return m_UpdatingLeaderboardId; }

protected:
    /// The alliances' refresh period, read once when a loop starts.
    virtual double reloadSeconds() const = 0;

    /// Reading a leaderboard not stored yet moves the loop to it.
    void StartScheduledUpdater(const std::string& id) override {
        if (m_UpdatingLeaderboardId != id) StopUpdatingAlliances();
        StartUpdatingAlliances(id);
    }

    void StartUpdatingAlliances(const std::string& id) {
        if (isUpdating()) return;
        m_RefreshDataCancellationToken.emplace();
        Engine::Log::Info("{} Started Updating Alliances.", this->GetType().fullName);
        m_UpdatingLeaderboardId = id;
        RefreshLoop(id, reloadSeconds(), m_RefreshDataCancellationToken->Token()).Forget();
    }

    /// Also frees every pending id, so that a request lost while the loop ran cannot block its id later.
    void StopUpdatingAlliances() {
        if (!isUpdating()) return;
        Engine::Log::Info("{} Stopped Updating Alliances.", this->GetType().fullName);
        m_RefreshDataCancellationToken->Cancel();
        m_RefreshDataCancellationToken.reset();
        m_UpdatingLeaderboardId.clear();
        this->m_ProcessingIds.clear();
    }

private:
    Engine::Task<> RefreshLoop(std::string id, double period, Engine::CancellationToken token) {
        m_NextUpdateTime = static_cast<double>(this->currentServerTimeStamp()) + period;
        for (;;) {
            while (!token.IsCancellationRequested() &&
                   !(m_NextUpdateTime < static_cast<double>(this->currentServerTimeStamp())))
                co_await Engine::Wait::NextFrame();
            if (token.IsCancellationRequested()) co_return;
            this->DownloadDataFromServer(id);
            m_NextUpdateTime = static_cast<double>(this->currentServerTimeStamp()) + period;
        }
    }

    std::optional<Engine::CancellationSource> m_RefreshDataCancellationToken;
    double m_NextUpdateTime = 0;
    std::string m_UpdatingLeaderboardId;
};

}  // namespace Kelvo
