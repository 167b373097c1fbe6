/*
 * Marks each campaign mission whose id lies between two bounds, both included, as won with three
 * stars, and on request grants rewards for those that had none. The rolls of all missions gather
 * in one MissionRewards and are granted together, once the missions section is stored.
 */
#include "local/server/missions/OperatorWins.h"

#include <optional>

#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/missions/MissionRewards.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

void OperatorWins::Mark(EndpointCall& call, int64_t from, int64_t to, bool withRewards) {
    auto missions = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    // A plain mark draws no roll, so that the rewards rolled after it stay those of a run without it.
    std::optional<MissionRewards> rewards;
    if (withRewards) rewards.emplace(call);
    for (const MissionsConfigRow& row : PlayerRecords::Rows<MissionsConfigRow>(call, "MissionsConfig")) {
        if (row.missionId() < from || row.missionId() > to) continue;
        Engine::Ref<MissionRaw>& entry = missions->missionData[row.missionId()];
        if (!entry) entry = Engine::New<MissionRaw>();
        // Read before the stars are filled in below: a mission that already has any earns no
        // rolls, so marking the same range twice grants its rewards once.
        const bool first = entry->normalChallenges.empty();
        entry->normalChallenges = {1, 1, 1};
        if (!rewards || !first) continue;
        rewards->RollSet(row.rewardSet());
        rewards->RollSet(row.firstWinRewardSet());
    }
    PlayerRecords::Store(call, "missions", *missions);
    if (rewards) rewards->Grant();
}

}  // namespace Kelvo::Local
