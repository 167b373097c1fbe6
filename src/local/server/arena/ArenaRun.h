#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/competition/ArenaDataRaw.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/arena/ArenaBoardKind.h"

namespace Kelvo::Local {

/// What the end of a run of either arena kind posts, read as the server trusts it: whole numbers only, no more
/// waves than the bracket has and one past them, and boss damage only for a run that reached the boss.
struct ArenaRun {
    int32_t waves = 0;
    int64_t bossDamage = 0;
    int64_t checkPointsTime = 0;
    int64_t lastWaveTime = 0;

    /// None when a figure is missing or no whole number.
    static std::optional<ArenaRun> Read(const EndpointCall& call, int32_t wavesCount);
    static void Refuse(EndpointCall& call, const std::string& why);

    /// Keeps the better of the stored best and this run, and adds the run's boss damage and checkpoint time.
    template <class Record>
    void KeepBest(Record& record) const {
        const int64_t checkpointTime = record.timeToReachMaxCheckPoint + checkPointsTime;
        record.timeToReachMaxCheckPoint = static_cast<int32_t>(std::min<int64_t>(checkpointTime, INT32_MAX));
        const int64_t recordTime = std::min<int64_t>(record.timeToReachMaxCheckPoint + lastWaveTime, INT32_MAX);
        if (waves > record.reachedWave || (waves == record.reachedWave && recordTime < record.timeToFinishLastWave)) {
            record.reachedWave = waves;
            record.timeToFinishLastWave = static_cast<int32_t>(recordTime);
        }
        record.bossDamage = std::floor(record.bossDamage) + static_cast<double>(bossDamage);
    }

    /// The checkpoints a run passed beyond the best wave `before`.
    std::vector<Engine::Ref<DatabaseReward>> NewCheckpointRewards(const ArenaBracketDataRaw& bracket,
                                                                  int32_t before) const;
    /// The reply's rewards, the days not passed, and the player's neighbourhood on the bracket's board of the
    /// run's arena.
    static void Reply(EndpointCall& call, const ArenaBoardKind& kind, int32_t bracket,
                      const std::vector<Engine::Ref<DatabaseReward>>& rewards, const std::string& arenaId);
};

}  // namespace Kelvo::Local
