/*
 * Keeps the player's daily operations progress directly in the record, in maps keyed by element
 * category or operation id. Readers look entries up without creating them and treat a missing one
 * as no progress, while writers create it on first use.
 */
#include "game/model/data/progression/DailyOpsData.h"

namespace Kelvo {

// A category without an entry has no wins yet and returns the full 3; with 2 wins it returns 1.
int32_t DailyOpsData::GetRemainingWins(ElementType type) const {
    const auto found = raw().dailyWins.find(type);
    return MAX_WINS_IN_CATEGORY - (found == raw().dailyWins.end() ? 0 : found->second);
}

void DailyOpsData::IncreaseWinCount(ElementType type, int32_t amount) { rawData().dailyWins[type] += amount; }

void DailyOpsData::ResetWins(ElementType type) {
    rawData().dailyWins[type] = 0;
    rawData().resetsPurchased += 1;
}

bool DailyOpsData::IsActivatedForToday(ElementType type, double now) const {
    const auto found = raw().typeUnlocks.find(type);
    return found != raw().typeUnlocks.end() && now < static_cast<double>(found->second);
}

void DailyOpsData::ActivateForToday(ElementType type, int64_t until) { rawData().typeUnlocks[type] = until; }

void DailyOpsData::CheckData(int64_t installTimeStamp) {
    // A stamp of 0 means not set, so an existing stamp is never overwritten.
    if (raw().unlockTimestamp == 0) rawData().unlockTimestamp = installTimeStamp;
}

void DailyOpsData::SetChallenges(int32_t dailyOpId, const std::vector<int32_t>& flags) {
    Engine::Ref<DailyOpMissionRaw>& entry = rawData().missionData[dailyOpId];
    if (!entry) entry = Engine::New<DailyOpMissionRaw>();
    std::vector<int32_t>& stored = entry->challenges;
    if (stored.empty()) {
        stored = flags;
    } else {
        // Flags are only ever raised: stored 1, 0 merged with 0, 1, 1 grows to 1, 0, 0 and ends as
        // 1, 1, 1. A shorter result leaves the remaining stored flags alone.
        if (stored.size() < flags.size()) stored.resize(flags.size(), 0);
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i] == 1) stored[i] = 1;
    }
    StarsChanged.Raise();
}

int32_t DailyOpsData::GetStars(int32_t dailyOpId) const {
    const auto found = raw().missionData.find(dailyOpId);
    // An entry can exist but hold no object, so both cases count as no stars.
    if (found == raw().missionData.end() || !found->second) return 0;
    int32_t stars = 0;
    for (int32_t flag : found->second->challenges) stars += flag;
    return stars;
}

int32_t DailyOpsData::GetChallengeCompletion(int32_t dailyOpId, int32_t challengeIndex) const {
    const auto found = raw().missionData.find(dailyOpId);
    if (found == raw().missionData.end() || !found->second || challengeIndex < 0) return 0;
    const auto& flags = found->second->challenges;
    return static_cast<size_t>(challengeIndex) < flags.size() ? flags[static_cast<size_t>(challengeIndex)] : 0;
}

}  // namespace Kelvo
