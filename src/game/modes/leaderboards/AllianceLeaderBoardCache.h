#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Wait.h"
#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"
#include "game/modes/leaderboards/LeaderBoardCache.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"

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
    using Bracket = typename LeaderBoardCache<T>::Bracket;

    /// The alliances' refresh period, read once when a loop starts.
    virtual double reloadSeconds() const = 0;

    /// A board of the server's rows, stored now; the row of `ownAllianceId` is the player's.
    Engine::Ref<Bracket> BracketOf(int32_t position, int64_t count,
                                   const std::vector<Engine::Ref<AllianceLeaderBoardItemDataRaw>>& rows,
                                   const std::string& ownAllianceId) const {
        auto bracket = Engine::New<Bracket>();
        bracket->position = position;
        bracket->count = count;
        bracket->time = this->currentServerTimeStamp();
        const auto n = static_cast<int64_t>(rows.size());
        for (int64_t i = 0; i < n; ++i) {
            const auto& raw = rows[static_cast<size_t>(i)];
            if (!raw) continue;
            // Rows of equal points keep the server's order.
            raw->updateTime = bracket->time - (n + 1) + i;
            bracket->items.push_back(Engine::New<T>(*raw, ownAllianceId));
        }
        return bracket;
    }

    /// The row of the player's alliance with `points`, dated now.
    Engine::Ref<T> OwnRow(const AllianceLook& look, int32_t points) const {
        AllianceLeaderBoardItemDataRaw raw;
        raw.allianceId = look.allianceId;
        raw.name = look.name;
        raw.tag = look.tag;
        raw.emblem = look.emblem;
        raw.country = look.country;
        raw.score = points;
        raw.updateTime = this->currentServerTimeStamp();
        return Engine::New<T>(raw, raw.allianceId);
    }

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
